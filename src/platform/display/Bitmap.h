// A node that shows one picture, and snapshots, which turn a node into a picture.
#pragma once

#include "platform/display/Node.h"

namespace platform {

// `area` of the node's own space as it looks now, at `density` pixels to the unit.
Picture Snapshot(const Node& node, const Rect& area, double density);

class Bitmap : public Node {
 public:
  Bitmap() = default;
  // A picture without an image shows nothing but has its bounds.
  explicit Bitmap(Picture picture) : picture_(std::move(picture)) {}

  const Picture& GetPicture() const { return picture_; }
  void SetPicture(Picture picture) { picture_ = std::move(picture); }

 protected:
  Rect ContentBounds(const Matrix& transform) const override;
  void DrawContent(Canvas& canvas, const Paint& paint) const override;

 private:
  Picture picture_;
};

}  // namespace platform
