// The player's side of the camera: the first touch's zoom, pan, pinch, the wheel and plain taps.
// It only moves the camera's target and starts its eases.
#pragma once

#include <map>
#include <optional>

#include "game/camera/ClickPause.h"
#include "game/camera/Framing.h"
#include "game/camera/TapRings.h"

namespace game {

class ScreenController;

class TouchSteering : public Object {
 public:
  explicit TouchSteering(ScreenController& camera);

  void Listen();
  // Pan and pinch are taken now.
  static bool doGestures();
  bool mouseDown() const { return !touchHolder_.empty(); }

  void EnterScene();
  // The fingers that are down no longer count towards a tap.
  void ForgetTouches();

  bool canZoom = true;   // off while a drag task shows the whole garden
  bool firstTap = true;  // the next touch in a garden zooms in

 private:
  struct Finger {
    Point position;
    bool counted = false;
  };

  void onTouchBegin(const platform::TouchEvent& touch);
  void onTouchMove(const platform::TouchEvent& touch);
  void onTouchEnd(const platform::TouchEvent& touch);
  void onGestureBegan(const platform::GestureEvent& gesture);
  void onGesture(const platform::GestureEvent& gesture);
  void onMouseWheel(const platform::WheelEvent& wheel);
  void clickedSomething();

  void ListenToMouse();
  int touches() const;
  void ZoomInOnFirstTouch();
  static std::optional<Point> FindCatPosition();
  void RunDeveloperShortcut() const;
  bool IsAtShowAll() const;
  void Pinch(Point pivot, double reportedScale);
  bool IsBelowNear() const;
  void SnapToShowAll(double seconds);

  ScreenController& camera_;
  const Framing& framing_;
  // Every finger that is down, also those that the camera ignores: whatever happened in between,
  // lifting the last one has to end the touch.
  std::map<int, Finger> touchHolder_;
  TapRings rings_;
  ClickPause clickPause_;
  bool clickedSomethingB_ = false;  // a hot spot has taken a click since the last touch ended
  bool didPanOrZoom_ = false;
  bool wasZoomedOutWhenStartScale_ = false;
  bool firstTapFromZoom_ = false;  // the first touch zooms on the screen's centre, not on the cat
};

}  // namespace game
