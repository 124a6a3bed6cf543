// Cuts convex polygons to a stack of convex outlines. A slanted edge gets a fringe one pixel wide
// in which the coverage falls to nothing, which is what makes masks and shapes smooth.
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "platform/display/Geometry.h"

namespace platform {

struct Corner {
  Point position;  // in pixels
  Point source;
  double coverage = 1;
};

class Clipper {
 public:
  using Output = std::function<void(std::span<const Corner>)>;

  explicit Clipper(const Rect& target);

  void Push(std::span<const Point> outline, const Matrix& matrix);
  void Pop();
  // Nothing shows outside these.
  const Rect& Bounds() const { return levels_.back().bounds; }
  // Hands over the convex pieces of `polygon` that show.
  void Clip(std::span<const Corner> polygon, const Output& output) const;

 private:
  struct Edge {
    Point inward;  // a unit vector
    double offset = 0;
    double fringe = 0;  // half its width

    double Depth(Point point) const { return inward.x * point.x + inward.y * point.y - offset; }
  };

  struct Level {
    Rect bounds;
    std::size_t firstEdge = 0;
  };

  void ClipFrom(std::size_t first, std::span<const Corner> polygon, const Output& output) const;

  std::vector<Edge> edges_;
  std::vector<Level> levels_;
};

}  // namespace platform
