#include "game/elements/MenuButtons.h"

#include "game/Main.h"
#include "game/controllers/GraphicsController.h"
#include "game/elements/MenuContent.h"

namespace game {

void MenuButtons::Start() {
  CustomFunctions::Start();
  settingsButton = Add<Clip>("SettingsButton");
  settingsButton->SetPosition({Main::rectDevice.width - 35, 35});
  menuContent = GraphicsController::uiShowAll->Add<MenuContent>();
}

void MenuButtons::NotifyEscPressed() {}

}  // namespace game
