// Delivers a device's events to the display tree. The mouse and the first finger down are both the
// pointer; fingers also come as raw touches, and either can make gestures.
#pragma once

#include <optional>
#include <vector>

#include "platform/display/Stage.h"
#include "platform/input/GestureRecognizer.h"

namespace platform {

class InputDispatcher {
 public:
  InputDispatcher(Stage& stage, int dpi);

  void Dispatch(const InputEvent& event);
  // Things move under a pointer that stands still, so this is due in every frame.
  void UpdateHover();
  bool IsOverHandCursor() const;

 private:
  // A node and its ancestors, the stage last.
  using Path = std::vector<Handle<Node>>;

  void MouseDown(Point position);
  void MouseUp(Point position);
  void TouchBegin(const TouchEvent& touch);
  void TouchMove(const TouchEvent& touch);
  void TouchEnd(const TouchEvent& touch);

  void MovePointer(Point position);
  void LosePointer();
  void Press();
  void Release();
  void Recognize(int finger, Point position);
  Path PathUnderPointer() const;
  void Send(const Path& path, Signal<const PointerEvent&> Node::*signal) const;

  Stage& stage_;
  GestureRecognizer gestures_;
  Path hovered_;
  Path pressed_;
  bool hasPointer_ = false;
  int fingersDown_ = 0;
  std::optional<int> pointerFinger_;
};

}  // namespace platform
