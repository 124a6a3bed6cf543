/*
 * Covers the stage with black and fades a logo in and out on it. FadeIn starts the sound and the
 * fade some frames apart and reports when the logo is fully visible; FadeOut ends by removing the
 * whole object. The layout is redone whenever the stage is resized.
 */
#include "game/elements/StartupLogo.h"

#include "game/Main.h"
#include "game/tools/Helper.h"
#include "game/tools/SaveLoader.h"
#include "platform/Device.h"
#include "platform/display/Shape.h"
#include "platform/timeline/ClassSpace.h"

namespace game {
namespace {

constexpr double kShareOfScreen = 0.3;
constexpr double kSoundVolume = 0.1;
constexpr double kTouchDelaySeconds = 0.01;
constexpr double kFadeInSeconds = 1;
constexpr double kLogoFadeOutSeconds = 0.4;
constexpr double kBlackFadeOutSeconds = 0.7;

void PlayStartupSound() {
  // A setting that was never saved counts as sound on.
  if (SaveLoader::HasSetData("soundEnabled") && !SaveLoader::GetData("soundEnabled").Flag()) return;
  if (auto sound = Classes().FindSound("introSound")) {
    TheDevice().Speakers().Play(std::move(sound), kSoundVolume, false);
  }
}

}  // namespace

StartupLogo::StartupLogo()
    : backdrop_(Add<Shape>(Rect{0, 0, 1, 1}, platform::kBlack)), logo_(Add<Clip>("QNLogo")) {
  SetTakesInput(false);
  logo_.SetAlpha(0);
  LayOut();
  TheStage().resized.Connect(*this, [this] { LayOut(); });
}

void StartupLogo::FadeIn(Handler<> shown) {
  const auto fadeIn = [this, shown] {
    Animate(logo_, kFadeInSeconds)
        .Alpha(1)
        .Delay(Main::MOBILE ? kTouchDelaySeconds : 0)
        .Then(shown);
  };
  if (Main::MOBILE) {
    PlayStartupSound();
    OnNextFrame(*this, fadeIn);
    return;
  }
  // A window needs a frame to appear.
  OnNextFrame(*this, [this, fadeIn] {
    PlayStartupSound();
    OnNextFrame(*this, fadeIn);
  });
}

void StartupLogo::FadeOut() {
  Animate(logo_, kLogoFadeOutSeconds).Alpha(0);
  // This fades the whole container, but the logo is gone by then, so only the black is seen to
  // fade. Removal comes after 0.4 + 0.7 = 1.1 seconds.
  Animate(*this, kBlackFadeOutSeconds).Alpha(0).Delay(kLogoFadeOutSeconds).Then([this] {
    RemoveFromParent();
  });
}

void StartupLogo::LayOut() {
  const Rect screen = TheStage().Area();
  // The backdrop is drawn one unit square, so its scale is its size.
  backdrop_.SetScaleX(screen.width);
  backdrop_.SetScaleY(screen.height);
  const Rect drawn = logo_.LocalBounds();
  // If a logo drawn 200 wide would fit the screen at 1000, its scale is 0.3 * 1000 / 200 = 1.5.
  logo_.SetScale(kShareOfScreen * Helper::FitShowAll(drawn, screen).width / drawn.width);
  logo_.SetPosition(screen.Center());
}

}  // namespace game
