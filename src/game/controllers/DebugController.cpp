/*
 * Turns key presses into shortcuts for testing and fills the text fields of the developer overlay.
 * A press goes first through the switch in KeyDown, where a handled key returns; the rest goes to
 * the current level, if there is one, and then to the travel between levels. Releases end the two
 * held states, fast forward and Control. The notices and the overlay hang in layers of
 * GraphicsController, which must exist by then.
 */
#include "game/controllers/DebugController.h"

#include "game/Main.h"
#include "game/controllers/GraphicsController.h"
#include "game/controllers/LevelController.h"
#include "game/controllers/PlaybackController.h"
#include "game/controllers/SaveController.h"
#include "game/elements/DeveloperOverlay.h"
#include "game/elements/MenuButtons.h"
#include "game/elements/MenuContent.h"
#include "game/tools/Callback.h"
#include "game/tools/LanguageClass.h"
#include "game/tools/SaveLoader.h"
#include "platform/text/TextField.h"

namespace game {
namespace {

using platform::KeyCode;
namespace key = platform::key;

constexpr int kFastForward = 225;
constexpr int kSecretFlags = 9;
constexpr char kSecondSlot[] = "3";

constexpr double kNoticeSize = 40;
constexpr double kNoticeWidth = 500;
constexpr double kNoticeSeconds = 0.2;
constexpr double kNoticeFadeSeconds = 1.2;
constexpr platform::Halo kGlow{.color = platform::kWhite, .blur = 6, .strength = 5};

void Toggle(Node& node) { node.SetVisible(!node.IsVisible()); }

void ShowNotice(std::string text) {
  auto& field = GraphicsController::ui->Add<TextField>();
  field.SetFormat({.font = LanguageClass::getFontForLanguage("en"),
                   .size = kNoticeSize,
                   .align = platform::TextAlign::kCenter});
  field.SetHalo(kGlow);
  field.SetBoxWidth(kNoticeWidth);
  field.SetText(std::move(text));
  field.SetTakesInput(false);
  // Centres the box across the screen: on a device 1000 wide, x is (1000 - 500) / 2 = 250.
  field.SetPosition({(Main::rectDevice.width - kNoticeWidth) / 2, Main::rectDevice.height / 4});
  Animate(field, kNoticeFadeSeconds).Delay(kNoticeSeconds).Alpha(0).Then([&field] {
    field.RemoveFromParent();
  });
}

void SaveAndReload() {
  // The interlude does not count as a garden, so nothing is saved or reset while it shows.
  if (!SaveController::doSave || !LevelController::me->IsGardenRunning()) return;
  SaveController::SaveCurrentLevel();
  LevelController::me->ResetLevel();
  ShowNotice("Load successful");
}

void ActOnLevel(KeyCode pressed, CustomFunctions& level) {
  switch (pressed) {
    case 'A':
      return level.CompletedLevel();
    case 'C':
      return SaveAndReload();
    case 'H':
      return SaveController::SaveCurrentLevel();
    case 'J':
      return LevelController::me->ResetLevel();
    case 'R':
      // Cleared before the level is made anew; the plain reset on J leaves the save as it is.
      SaveController::ClearLevelSave();
      return LevelController::me->ResetLevel();
    case 'K':
      return SaveController::SaveGame2();
    case 'L':
      return SaveController::LoadGame2();
    case 'N':
      return SaveController::SaveGame2(kSecondSlot);
    case 'M':
      return SaveController::LoadGame2(kSecondSlot);
    case 'Z':
      level.OpenPopup(Main::GetCreditsOutroPopup(), {}, {.drawOutline = false, .fromMouse = false});
      return;
  }
}

void Travel(KeyCode pressed) {
  LevelController& levels = *LevelController::me;
  // From level 1 this asks for level 0, which has no class name, so nothing happens; the same goes
  // for a step past the last level.
  if (pressed == key::kLeft) levels.PreviousLevel();
  if (pressed == key::kRight) levels.NextLevel();
  if ('1' <= pressed && pressed <= '9') {
    // Digit characters follow one another, so '3' - '0' gives level 3, of the type now in force.
    levels.StreamAndGotoLevel(pressed - '0', levels.currentLevelType);
  }
}

}  // namespace

DebugController::DebugController() : overlay_(GraphicsController::debug->Add<DeveloperOverlay>()) {
  TheStage().keyDown.Connect(*this, [this](KeyCode pressed) {
    // Presses wait for the game to start, but releases are heard at any time, so a held state ends
    // even if the game is no longer marked as started.
    if (Main::me->gameStarted) KeyDown(pressed);
  });
  TheStage().keyUp.Connect(*this, [this](KeyCode released) { KeyUp(released); });
}

void DebugController::SetTextStep(std::string text) {
  overlay_->debugTextStep.SetText(std::move(text));
}

void DebugController::SetTextDescription(std::string text) {
  overlay_->debugTextStepDescr.SetText(std::move(text));
}

void DebugController::ToggleVisiblity() { Toggle(*GraphicsController::debug); }

void DebugController::KeyDown(KeyCode pressed) {
  switch (pressed) {
    case 'D':
      return ToggleVisiblity();
    case 'S':
      return Toggle(*MenuButtons::me);
    case 'F':
      if (!Main::MOBILE) Main::me->ToggleFullscreen();
      return;
    case 'G':
      return ToggleNextSecret();
    case key::kSpace:
      return PlaybackController::me->SetSpeedFactor(kFastForward);
    case key::kControl:
      ctrlDown_ = true;
      return;
  }
  // Works on a copy of the handle, since the action may replace the current level. Control does
  // not hold these keys back, only the travel below.
  if (const auto level = LevelController::me->currentLevel) ActOnLevel(pressed, *level);
  if (!ctrlDown_) Travel(pressed);
}

void DebugController::KeyUp(KeyCode released) {
  if (released == key::kSpace) PlaybackController::me->SetSpeedFactor(1);
  if (released == key::kControl) ctrlDown_ = false;
}

void DebugController::ToggleNextSecret() {
  const std::string flag = MenuContent::GetSecretString() + std::to_string(currentSecret_);
  SaveLoader::SetData(flag, !SaveLoader::GetData(flag).Flag());
  // Sent before the counter moves on, so listeners get the number of the flag just switched.
  Callback::execute(CallbackEvent::FoundSecret, currentSecret_);
  // Runs from 0 to 8 and starts over: (8 + 1) % 9 is 0. Nine presses thus switch each flag once.
  currentSecret_ = (currentSecret_ + 1) % kSecretFlags;
  MenuContent::me->UpdateAchievements();
}

}  // namespace game
