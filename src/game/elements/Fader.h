// The cover that fades over the whole screen around every change of scene. A new fade takes over
// from one that is running, whose callback is then dropped.
#pragma once

#include "game/Platform.h"
#include "platform/display/Image.h"

namespace game {

class Fader {
 public:
  static constexpr double kQuickSeconds = 0.3;
  static constexpr double kUpSeconds = 0.6;
  static constexpr double kDownSeconds = 2.8;

  static void Init(Rgb color = platform::kWhite);

  static void FadeTo(double alpha, double seconds = kQuickSeconds, Handler<> callback = {});
  // Covers the screen.
  static void FadeUp(Handler<> callback = {}, double seconds = kUpSeconds);
  // Clears it, after a short hold.
  static void FadeDown(Handler<> callback = {}, double seconds = kDownSeconds);
  // Up, the callback under full cover, and down again.
  static void Transition(Handler<> callback = {}, double upSeconds = kQuickSeconds);

  static bool IsInTransition();
};

}  // namespace game
