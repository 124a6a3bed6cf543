/*
 * Draws a stored picture, and turns a node into one by drawing it on a canvas of its own, which
 * the device makes into an image.
 */
#include "platform/display/Bitmap.h"

#include <algorithm>
#include <cmath>

#include "platform/Device.h"
#include "platform/Runtime.h"
#include "platform/display/Canvas.h"

namespace platform {

Picture Snapshot(const Node& node, const Rect& area, double density) {
  const Rect source{0, 0, area.width * density, area.height * density};
  // Rounded up to whole pixels, at least one: 10.2 units at density 2 need 21 pixels, while the
  // source keeps its 20.4 so that nothing is stretched.
  const auto pixels = [](double length) {
    return std::max(1, static_cast<int>(std::ceil(length)));
  };
  Canvas canvas({pixels(source.width), pixels(source.height)});
  // Moves the area's corner to the origin: with x = 5 and density 2, the corner lands at 5 * 2 -
  // 10 = 0.
  node.DrawWith(canvas, {Matrix::Compose(area.TopLeft() * -density, density, density, 0)});
  return {TheDevice().Snapshot(std::move(canvas).Finish()), source, area};
}

Rect Bitmap::ContentBounds(const Matrix& transform) const {
  return transform.Apply(picture_.bounds);
}

void Bitmap::DrawContent(Canvas& canvas, const Paint& paint) const {
  if (picture_.image) canvas.Draw(picture_, paint);
}

}  // namespace platform
