/*
 * Keeps one coloured shape over the whole device and animates its alpha. All fades go through
 * FadeTo, which replaces the running tween, so a single flag is enough to tell whether one is in
 * progress. Init must run before any fade, since it creates the shape.
 */
#include "game/elements/Fader.h"

#include "game/Main.h"
#include "game/controllers/GraphicsController.h"
#include "game/tools/Callback.h"
#include "platform/display/Shape.h"

namespace game {
namespace {

constexpr double kHoldSeconds = 0.2;

Handle<Shape> cover;
bool transitioning = false;

void CoverDevice() {
  // The shape is one unit square, so its scale is its size.
  cover->SetScaleX(Main::rectDevice.width);
  cover->SetScaleY(Main::rectDevice.height);
}

}  // namespace

void Fader::Init(Rgb color) {
  cover = GraphicsController::fade->Add<Shape>(Rect{0, 0, 1, 1}, color);
  cover->SetAlpha(0);
  transitioning = false;
  CoverDevice();
  Callback::register_(CallbackEvent::scaledContent, cover, &CoverDevice);
}

void Fader::FadeTo(double alpha, double seconds, Handler<> callback) {
  transitioning = true;
  StopTweens(*cover);
  Animate(cover, seconds).Alpha(alpha).Delay(alpha == 0 ? kHoldSeconds : 0).Then([callback] {
    // Cleared before the callback, which may start another fade and set the flag again.
    transitioning = false;
    if (callback) callback();
  });
  Callback::execute(CallbackEvent::overlayFadeStart, alpha, seconds);
}

void Fader::FadeUp(Handler<> callback, double seconds) { FadeTo(1, seconds, std::move(callback)); }

void Fader::FadeDown(Handler<> callback, double seconds) {
  FadeTo(0, seconds, std::move(callback));
}

void Fader::Transition(Handler<> callback, double upSeconds) {
  const auto atFullCover = [callback] {
    // The fade up has just cleared the flag; setting it again lets the callback see that the
    // transition is still going on.
    transitioning = true;
    if (callback) callback();
    FadeDown();
  };
  FadeUp(atFullCover, upSeconds);
}

bool Fader::IsInTransition() { return transitioning; }

}  // namespace game
