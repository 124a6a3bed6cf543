/*
 * Converts between pixels and whole tiles, and stacks runs of tiles from successive rows into
 * taller boxes.
 */
#include "platform/display/TileBox.h"

#include <algorithm>

namespace platform {
namespace {

// The nearest from `least` to `most`, whatever the number.
int Confined(double tiles, int least, int most) {
  // Limits the number before the cast, since casting a double beyond int's range is undefined.
  return tiles > least ? static_cast<int>(std::min<double>(tiles, most)) : least;
}

}  // namespace

TileBox TileBox::Covering(Size screen) {
  return {0, 0, (screen.width + kTilePixels - 1) / kTilePixels,
          (screen.height + kTilePixels - 1) / kTilePixels};
}

Rect TileBox::InPixels() const {
  return Rect(left * kTilePixels, top * kTilePixels, (right - left) * kTilePixels,
              (bottom - top) * kTilePixels);
}

TileBox TileBox::Under(const Rect& pixels) const {
  TileBox box{Confined(pixels.x / kTilePixels, left, right),
              Confined(pixels.y / kTilePixels, top, bottom)};
  // A right edge at pixel 64 gives 64 / 32 + 1 = 3, so column 2 counts as touched though the edge
  // merely meets it.
  box.right = Confined(pixels.Right() / kTilePixels + 1, box.left, right);
  box.bottom = Confined(pixels.Bottom() / kTilePixels + 1, box.top, bottom);
  return box;
}

void TileBox::Join(const TileBox& run, std::vector<TileBox>& boxes) {
  // Left and right must both match, or the union would not be a rectangle. The search starts with
  // the newest boxes, where the row above is found soonest.
  const auto above = std::find_if(boxes.rbegin(), boxes.rend(), [&run](const TileBox& box) {
    return box.bottom == run.top && box.left == run.left && box.right == run.right;
  });
  if (above == boxes.rend()) {
    boxes.push_back(run);
  } else {
    above->bottom = run.bottom;
  }
}

}  // namespace platform
