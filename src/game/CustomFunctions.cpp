/*
 * Gives scenes their shared extras on top of LevelFunctions. Alerts and secrets open popups
 * through the base class, snow is passed on to a Snowfall child that each scene owns from
 * construction, and camera requests go out as Callback events, so that a scene needs no reference
 * to a camera.
 */
#include "game/CustomFunctions.h"

#include "game/controllers/LevelController.h"
#include "game/controllers/SoundController.h"
#include "game/elements/AlertPopup.h"
#include "game/elements/MenuContent.h"
#include "game/elements/Snowfall.h"
#include "game/scripting/Prompt.h"
#include "game/scripting/SecretCaption.h"
#include "game/tools/Callback.h"
#include "game/tools/SaveLoader.h"

namespace game {
namespace {

// The music makes way for a secret's chime.
constexpr double kDuckSeconds = 0.2;
constexpr double kChimeSeconds = 5;

}  // namespace

CustomFunctions::CustomFunctions() = default;

CustomFunctions::CustomFunctions(std::shared_ptr<const platform::Symbol> symbol)
    : LevelFunctions(std::move(symbol)) {}

CustomFunctions::CustomFunctions(std::string_view symbolName) : LevelFunctions(symbolName) {}

void CustomFunctions::Update() {
  LevelFunctions::Update();
  snow_.Step();
}

void CustomFunctions::Remove() {
  stopSneeuw();
  LevelFunctions::Remove();
}

void CustomFunctions::showMessage(std::string message, PopupHandler onCloseCallback) {
  // The text travels through a static, so it must be set before the popup opens. A current level
  // is required, as it is used without a test.
  AlertPopup::message = std::move(message);
  LevelController::me->currentLevel->OpenPopup("AlertPopup", std::move(onCloseCallback),
                                               {.drawOutline = false, .fromMouse = false});
}

Popup& CustomFunctions::OpenSecretPopup(const std::string& popupClass,
                                        PopupHandler onClosePopupCallback) {
  Popup& popup = OpenPopup(popupClass, std::move(onClosePopupCallback), {.drawOutline = false});
  // Recorded before the caption asks whether all achievements are found, so that this secret can
  // count towards them.
  FoundSecret();
  AddSecretCaption(popup, MenuContent::FoundAllAchievements());
  return popup;
}

void CustomFunctions::FoundSecret() {
  const int garden = LevelController::me->currentLevelInt;
  // The saved key counts gardens from 0: garden 3 is stored with the suffix "2".
  SaveLoader::SetData(MenuContent::GetSecretString() + std::to_string(garden - 1), true);

  // Read before the fade starts, since afterwards it could no longer tell what to go back to. The
  // callback holds a copy because it runs after this method has returned.
  const double volume = SoundController::GetMusicVolume();
  FadeMusicTo(0, kDuckSeconds);
  PlaySound("tinkelgeluidje2");
  OnSecondsPassed(kChimeSeconds, [volume] { FadeMusicTo(volume); });
  Callback::execute(CallbackEvent::FoundSecret, garden);
}

void CustomFunctions::OpenPromptOnClick(Clip& button, PopupHandler clickYesCallback,
                                        PromptOptions options) {
  RegisterPrompt(*this, button, std::move(clickYesCallback), std::move(options));
}

void CustomFunctions::startSneeuw(unsigned count) { snow_.Start(count); }

void CustomFunctions::stopSneeuw() { snow_.Clear(); }

void CustomFunctions::FollowObject(Clip& clip, double zoom) {
  Callback::execute(CallbackEvent::FollowObject, clip, zoom);
}

void CustomFunctions::UnfollowObject() { Callback::execute(CallbackEvent::UnfollowObject); }

void CustomFunctions::ResetZoom() { Callback::execute(CallbackEvent::ResetZoom); }

// Runs from the initialiser of `snow_`, after the base class is constructed and before the
// constructor's own body. It is defined here because the header only declares Snowfall.
Snowfall& CustomFunctions::AddSnowfall() { return Add<Snowfall>(); }

}  // namespace game
