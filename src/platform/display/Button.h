// An invisible button: an outline that takes the pointer and shows the hand cursor.
#pragma once

#include <vector>

#include "platform/display/Node.h"

namespace platform {

class Button : public Node {
 public:
  explicit Button(std::vector<Point> outline);

  // The pointer passes through a button that is disabled.
  bool IsEnabled() const { return TakesInput(); }
  void SetEnabled(bool enabled) { SetTakesInput(enabled); }

 protected:
  Rect ContentBounds(const Matrix& transform) const override;
  void DrawContent(Canvas&, const Paint&) const override {}
  Node* HitContent(Point point, Node* catcher) override;

 private:
  std::vector<Point> outline_;
};

}  // namespace platform
