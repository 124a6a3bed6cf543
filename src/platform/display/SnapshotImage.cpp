/*
 * Renders a stored drawing on the first Load and hands out the same shared pixels from then on.
 */
#include "platform/display/SnapshotImage.h"

#include <algorithm>

namespace platform {

SnapshotImage::SnapshotImage(DrawList drawing, Render render)
    : drawing_(std::move(drawing)), render_(std::move(render)) {
  // A texture cannot be empty.
  drawing_.size = {std::max(1, Width()), std::max(1, Height())};
}

std::shared_ptr<const Pixels> SnapshotImage::Load() const {
  if (!pixels_) {
    pixels_ = std::make_shared<const Pixels>(render_(drawing_));
    // The batches are no longer needed, but the size still answers Width and Height.
    drawing_.batches.clear();
  }
  return pixels_;
}

}  // namespace platform
