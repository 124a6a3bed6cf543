// The geometry of a draw list's convex polygons.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/display/DrawList.h"

namespace platform {

// On the screen, and in the image as parts of its width and height.
Rect Bounds(std::span<const DrawList::Vertex> polygon);
Rect SourceBounds(std::span<const DrawList::Vertex> polygon);
// From the one to the other; nothing for a polygon that is too thin to tell.
std::optional<Matrix> SourceTransform(std::span<const DrawList::Vertex> polygon);

bool Encloses(std::span<const DrawList::Vertex> polygon, const Rect& area);

class PolygonCutter {
 public:
  // The part inside the rectangle; it lasts until the next cut.
  std::span<const DrawList::Vertex> Cut(std::span<const DrawList::Vertex> polygon,
                                        const Rect& rect);

 private:
  void Keep(float DrawList::Vertex::*axis, double line, int side);

  std::vector<DrawList::Vertex> piece_;
  std::vector<DrawList::Vertex> kept_;
};

}  // namespace platform
