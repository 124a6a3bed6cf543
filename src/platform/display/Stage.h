// The root of the display tree, in screen pixels, and the source of everything that is not about
// one node. Its own `pressed`, `released` and `clicked` hear the pointer anywhere.
#pragma once

#include "platform/display/Container.h"
#include "platform/input/InputEvent.h"

namespace platform {

class Stage : public Container {
 public:
  Stage();

  // The display area: (0, 0, width, height).
  Rect Area() const { return area_; }
  // Where the mouse is, or where the first finger last was.
  Point PointerPosition() const { return pointer_; }
  // The node follows the pointer, at the offset it has now, until the drag is stopped.
  void StartDrag(Node& node);
  void StopDrag() { dragged_ = nullptr; }

  // Whether the system's pointer shows over the window.
  void SetPointerVisible(bool visible) { pointerVisible_ = visible; }
  bool IsPointerVisible() const { return pointerVisible_; }

  Signal<> enterFrame;
  Signal<> exitFrame;
  Signal<> resized;
  Signal<> activated;
  Signal<> deactivated;
  Signal<> exiting;
  Signal<KeyCode, const InputEvent&> keyDown;
  Signal<KeyCode, const InputEvent&> keyUp;
  Signal<const WheelEvent&> wheeled;
  Signal<const TouchEvent&> touchBegan;
  Signal<const TouchEvent&> touchMoved;
  Signal<const TouchEvent&> touchEnded;
  // A gesture's first report goes to both, in this order.
  Signal<const GestureEvent&> gestureBegan;
  Signal<const GestureEvent&> gestureChanged;

 private:
  friend class InputDispatcher;
  friend class Runtime;

  void MovePointer(Point position);

  Rect area_;
  Point pointer_;
  bool pointerVisible_ = true;
  Handle<Node> dragged_;
  Point dragOffset_;
};

}  // namespace platform
