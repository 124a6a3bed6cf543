/*
 * Gives a node without pixels a place to be pointed at: hits are tested against the outline
 * itself, not its bounds, and go to the catcher that was passed in.
 */
#include "platform/display/Button.h"

#include "platform/display/Outline.h"

namespace platform {

Button::Button(std::vector<Point> outline) : outline_(std::move(outline)) {
  SetSolid(true);
  SetHandCursor(true);
}

Rect Button::ContentBounds(const Matrix& transform) const {
  return transform.Apply(OutlineBounds(outline_));
}

Node* Button::HitContent(Point point, Node* catcher) {
  return OutlineContains(outline_, point) ? catcher : nullptr;
}

}  // namespace platform
