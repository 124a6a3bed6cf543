/*
 * Makes the title scene, shows and hides it, and removes it when another scene is being created.
 * GotoMenu sends the same creation events as a level does, so this class hears preCreatedLevel for
 * its own scene too and has to tell the two apart.
 */
#include "game/controllers/MenuController.h"

#include "game/CustomFunctions.h"
#include "game/controllers/GraphicsController.h"
#include "game/elements/Fader.h"
#include "game/tools/Callback.h"
#include "game/tools/Streamer.h"
#include "platform/timeline/ClassSpace.h"

namespace game {

MenuController::MenuController() {
  Callback::register_(CallbackEvent::preCreatedLevel, *this,
                      [this](CustomFunctions& scene) { preCreatedLevel(scene); });
}

CustomFunctions& MenuController::GotoMenu(const std::string& className) {
  DestroyMenu();
  Streamer::ChangeScene(className);
  auto& scene = Classes().Create<CustomFunctions>(className);
  // Set before the event goes out, so that preCreatedLevel knows the scene as its own and leaves
  // it.
  menuItem = scene;
  LevelFunctions::levelMe = scene;

  Callback::execute(CallbackEvent::preCreatedLevel, scene);
  GraphicsController::menu->AddChild(scene);
  Callback::execute(CallbackEvent::createdLevel, scene);
  return scene;
}

void MenuController::DestroyMenu() {
  if (menuItem) menuItem->RemoveFromParent();
  menuItem = nullptr;
}

void MenuController::ToggleMenu() {
  if (!menuItem) return;
  const bool visible = !menuItem->IsVisible();
  menuItem->SetVisible(visible);
  if (visible) {
    menuItem->Enter();
  } else {
    menuItem->Exit();
  }
  Callback::execute(CallbackEvent::MenuToggled, visible);
}

void MenuController::ToggleMenuTranstion(Handler<> callback) {
  Fader::FadeUp([this, callback] {
    ToggleMenu();
    if (callback) callback();
  });
}

bool MenuController::IsActive() const { return menuItem && menuItem->IsVisible(); }

void MenuController::Update() {
  if (menuItem) menuItem->Update();
}

void MenuController::preCreatedLevel(CustomFunctions& scene) {
  if (!menuItem || menuItem.Get() == &scene) return;
  // Toggling first lets a visible title scene run its Exit and sends MenuToggled with false before
  // the scene goes. A hidden one is removed without either.
  if (IsActive()) ToggleMenu();
  DestroyMenu();
}

}  // namespace game
