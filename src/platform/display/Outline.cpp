/*
 * Approximates circles by polygons, and measures and tests polygons given as lists of points. The
 * last point joins the first and is not repeated.
 */
#include "platform/display/Outline.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

constexpr int kCircleSegments = 64;

Point OnCircle(Point center, double radius, double degrees) {
  return center + Point{std::cos(Radians(degrees)), std::sin(Radians(degrees))} * radius;
}

}  // namespace

std::vector<Point> CircleOutline(Point center, double radius) {
  std::vector<Point> outline;
  outline.reserve(kCircleSegments);
  for (int i = 0; i < kCircleSegments; ++i) {
    outline.push_back(OnCircle(center, radius, 360.0 * i / kCircleSegments));
  }
  return outline;
}

Rect OutlineBounds(std::span<const Point> outline) {
  if (outline.empty()) return {};
  Point from = outline.front();
  Point to = from;
  for (const Point point : outline) {
    from = {std::min(from.x, point.x), std::min(from.y, point.y)};
    to = {std::max(to.x, point.x), std::max(to.y, point.y)};
  }
  return Rect::Between(from, to);
}

// Counts the edges crossed by a ray going right from the point; an odd number means inside.
bool OutlineContains(std::span<const Point> outline, Point point) {
  bool inside = false;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const Point a = outline[i];
    const Point b = outline[(i + 1) % outline.size()];
    // Skips edges that do not cross the point's height, level ones included, so the division below
    // is never by zero. Since only one comparison side includes equality, a corner passed at its
    // exact height is not counted twice.
    if ((a.y > point.y) == (b.y > point.y)) continue;
    if (point.x < a.x + (point.y - a.y) / (b.y - a.y) * (b.x - a.x)) inside = !inside;
  }
  return inside;
}

}  // namespace platform
