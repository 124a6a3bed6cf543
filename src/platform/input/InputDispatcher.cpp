/*
 * Turns input events into signals on the stage and on the nodes under the pointer. The mouse and
 * the first finger down both drive one pointer, and each move of it updates the stage first and
 * then the hovered nodes. A path runs from the target up through its parents, so inner nodes hear
 * a signal before outer ones. Paths hold handles that are tested before use, since a listener may
 * do away with nodes further along. Gestures are recognized separately, from all fingers.
 */
#include "platform/input/InputDispatcher.h"

#include <algorithm>

namespace platform {
namespace {

// Lets the mouse go through the gesture recognizer as if it were a finger.
constexpr int kMouseFinger = -1;
constexpr double kSlopInches = 0.06;
constexpr double kLeastSlopPixels = 8;

// The nodes of `path` that are, or are not, in `other`.
std::vector<Handle<Node>> Select(std::vector<Handle<Node>> path,
                                 const std::vector<Handle<Node>>& other, bool shared) {
  std::erase_if(path, [&](const Handle<Node>& node) {
    return (std::ranges::find(other, node) != other.end()) != shared;
  });
  return path;
}

}  // namespace

// The slop grows with the density of the screen but has a floor: 300 dpi gives 18 pixels, while 96
// dpi would give 5.76 and gets 8.
InputDispatcher::InputDispatcher(Stage& stage, int dpi)
    : stage_(stage), gestures_(std::max(kLeastSlopPixels, kSlopInches * dpi)) {}

void InputDispatcher::Dispatch(const InputEvent& event) {
  using enum InputEvent::Kind;
  switch (event.kind) {
    case kMouseDown:
      return MouseDown(event.position);
    case kMouseMove:
      MovePointer(event.position);
      return Recognize(kMouseFinger, event.position);
    case kMouseUp:
      return MouseUp(event.position);
    case kMouseLeave:
      return LosePointer();
    case kWheel:
      return stage_.wheeled.Dispatch({event.position, static_cast<double>(event.wheel)});
    case kTouchBegin:
      return TouchBegin({event.position, event.finger});
    case kTouchMove:
      return TouchMove({event.position, event.finger});
    case kTouchEnd:
      return TouchEnd({event.position, event.finger});
    case kKeyDown:
      return stage_.keyDown.Dispatch(event.key, event);
    case kKeyUp:
      return stage_.keyUp.Dispatch(event.key, event);
    case kResize:
      return stage_.resized.Dispatch();
    case kActivate:
      return stage_.activated.Dispatch();
    case kDeactivate:
      return stage_.deactivated.Dispatch();
    case kQuit:
      return stage_.exiting.Dispatch();
  }
}

void InputDispatcher::UpdateHover() {
  const Path now = hasPointer_ ? PathUnderPointer() : Path();
  // The new path is stored before any signal goes out, so a listener that leads back here compares
  // with the current state. Going from one child to its sibling sends an out and an in to those
  // two, and nothing to their shared parents.
  const Path before = std::exchange(hovered_, now);
  Send(Select(before, now, false), &Node::hoveredOut);
  Send(Select(now, before, false), &Node::hoveredIn);
}

bool InputDispatcher::IsOverHandCursor() const {
  return std::ranges::any_of(hovered_,
                             [](const auto& node) { return node && node->HasHandCursor(); });
}

void InputDispatcher::MouseDown(Point position) {
  MovePointer(position);
  gestures_.Press(kMouseFinger, position);
  Press();
}

void InputDispatcher::MouseUp(Point position) {
  MovePointer(position);
  gestures_.Release(kMouseFinger);
  Release();
}

void InputDispatcher::TouchBegin(const TouchEvent& touch) {
  // True only if no finger was down before. Later fingers count for touches and gestures, but none
  // of them becomes the pointer, even if the first is lifted before them.
  const bool isPointer = fingersDown_++ == 0;
  if (isPointer) {
    pointerFinger_ = touch.finger;
    MovePointer(touch.position);
  }
  gestures_.Press(touch.finger, touch.position);
  stage_.touchBegan.Dispatch(touch);
  if (isPointer) Press();
}

void InputDispatcher::TouchMove(const TouchEvent& touch) {
  if (touch.finger == pointerFinger_) MovePointer(touch.position);
  stage_.touchMoved.Dispatch(touch);
  Recognize(touch.finger, touch.position);
}

// The click comes before the raw end, whose listeners can then know that the touch was used.
void InputDispatcher::TouchEnd(const TouchEvent& touch) {
  // An end without a beginning must not take the count below zero, or the next finger would not
  // become the pointer.
  fingersDown_ = std::max(0, fingersDown_ - 1);
  gestures_.Release(touch.finger);
  if (touch.finger == pointerFinger_) {
    pointerFinger_.reset();
    // The pointer moves to where the finger was lifted before Release looks for nodes there. It is
    // lost only afterwards, when the nodes still hovered get their hoveredOut.
    MovePointer(touch.position);
    Release();
    LosePointer();
  }
  stage_.touchEnded.Dispatch(touch);
}

void InputDispatcher::MovePointer(Point position) {
  hasPointer_ = true;
  stage_.MovePointer(position);
  UpdateHover();
}

void InputDispatcher::LosePointer() {
  hasPointer_ = false;
  UpdateHover();
}

void InputDispatcher::Press() {
  // The path is kept until the release, which needs it to tell what was clicked.
  pressed_ = PathUnderPointer();
  Send(pressed_, &Node::pressed);
}

void InputDispatcher::Release() {
  // Found once, before any listener runs, so changes that `released` makes to the tree do not
  // alter which nodes are considered for the click.
  const Path path = PathUnderPointer();
  Send(path, &Node::released);
  // Pressing on a button's label and releasing on its edge clicks the button and its parents, but
  // not the label. Emptying pressed_ here means that one press cannot click twice.
  Send(Select(path, std::exchange(pressed_, {}), true), &Node::clicked);
}

void InputDispatcher::Recognize(int finger, Point position) {
  // Has to be read before Move, which may itself start the gesture; otherwise the first report
  // could not be told from later ones.
  const bool wasUnderWay = gestures_.IsUnderWay();
  const std::optional<GestureEvent> report = gestures_.Move(finger, position);
  if (!report) return;
  if (!wasUnderWay) stage_.gestureBegan.Dispatch(*report);
  stage_.gestureChanged.Dispatch(*report);
}

InputDispatcher::Path InputDispatcher::PathUnderPointer() const {
  Node* target = stage_.PointerTargetAt(stage_.PointerPosition());
  Path path;
  // Where nothing is hit, the path starts at the stage, so its own pointer signals are still sent.
  for (Node* node = target ? target : &stage_; node; node = node->Parent()) path.emplace_back(node);
  return path;
}

void InputDispatcher::Send(const Path& path, Signal<const PointerEvent&> Node::*signal) const {
  for (const Handle<Node>& node : path) {
    if (node) ((*node).*signal).Dispatch({stage_.PointerPosition()});
  }
}

}  // namespace platform
