/*
 * Scales a button as the pointer enters, presses, releases and leaves it. The pressed and hovered
 * flags let these handlers choose the right size when the events overlap, such as a release while
 * still hovering. All four do nothing while the cinematic bars are present.
 */
#include "game/scripting/ButtonFeedback.h"

#include "game/LevelFunctions.h"
#include "game/Main.h"
#include "game/controllers/SoundController.h"
#include "game/elements/Textbox.h"
#include "game/tools/Callback.h"
#include "platform/display/Bitmap.h"

namespace game {
namespace {

constexpr double kScaleSeconds = 0.2;
constexpr double kPressVolume = 0.5;  // of the interface's

bool IsLocked() { return LevelFunctions::cinematicBarsPresent; }

}  // namespace

ButtonFeedback::ButtonFeedback(Clip& button, double sceneOffset, ActiveCheck isActiveCheck)
    : button_(button),
      area_(Add<Bitmap>()),
      isActiveCheck_(std::move(isActiveCheck)),
      restingScale_(button.ScaleX()) {
  // A finger hides the button, so there it grows when pressed.
  const double offset = Flags(button).scaleOffset.value_or(sceneOffset);
  // With a resting scale of 1 and both offsets 0.1, hovering gives 1.1 and pressing 0.9. On mobile
  // hovering stays at 1 and pressing gives 1.1, from the scene's offset even if the button has its
  // own.
  hoverScale_ = Main::MOBILE ? restingScale_ : restingScale_ + offset;
  pressScale_ = Main::MOBILE ? restingScale_ + sceneOffset : restingScale_ - offset;

  SetName(kName);
  SetHandCursor(Main::loadingGame || IsActive());
  FitArea();
  if (dynamic_cast<Textbox*>(&button)) {
    Callback::register_(CallbackEvent::ChangedLanguage, *this, [this] { FitArea(); });
  }
  pressed.Connect(*this, [this] { Press(); });
  hoveredIn.Connect(*this, [this] { HoverIn(); });
  hoveredOut.Connect(*this, [this] { HoverOut(); });
  // The stage is listened to because the pointer may have left the button before it is released.
  TheStage().released.Connect(*this, [this] { Release(); });
  Flags(button).ClickSound = "ClickOnWav";
}

void ButtonFeedback::FitArea() {
  const auto* box = dynamic_cast<Textbox*>(button_.Get());
  area_.SetPicture({.bounds = box ? box->textBoxBg->BoundsIn(*box) : button_->LocalBounds()});
}

void ButtonFeedback::Press() {
  if (IsLocked() || !IsActive()) return;
  ScaleButtonTo(pressScale_);
  isPressed_ = true;
  if (const std::string& sound = Flags(button_).ClickSound; !sound.empty()) {
    LevelFunctions::PlaySound(sound, SoundController::uiVol * kPressVolume);
  }
}

void ButtonFeedback::Release() {
  if (IsLocked() || !isPressed_) return;
  ScaleButtonTo(isHovered_ ? hoverScale_ : restingScale_);
  isPressed_ = false;
}

void ButtonFeedback::HoverIn() {
  if (IsLocked()) return;
  // This area lies over the button, so it takes on the button's present cursor. A button without
  // one does not swell.
  SetHandCursor(button_->HasHandCursor());
  if (!HasHandCursor()) return;
  ScaleButtonTo(isPressed_ ? pressScale_ : hoverScale_);
  isHovered_ = true;
}

void ButtonFeedback::HoverOut() {
  if (IsLocked() || !isHovered_) return;
  ScaleButtonTo(restingScale_);
  isHovered_ = false;
}

void ButtonFeedback::ScaleButtonTo(double scale) {
  Animate(button_, kScaleSeconds).Scale(scale).OwnedBy(*this).OnStep([this] {
    // The inverse scale cancels the parent's: at rest 1 and now 1.25, this becomes 0.8. A scale of
    // 0 is skipped, as it cannot be divided by.
    if (button_->ScaleX() != 0) SetScale(restingScale_ / button_->ScaleX());
  });
}

}  // namespace game
