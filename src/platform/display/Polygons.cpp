/*
 * Measures, maps and cuts convex polygons whose vertices carry a screen position, an image
 * position and a colour. The bounds functions and SourceTransform only read the polygon, while
 * PolygonCutter works in two buffers of its own that it reuses from cut to cut. The polygons
 * passed in need at least one vertex, except for cutting.
 */
#include "platform/display/Polygons.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

using Vertex = DrawList::Vertex;

// The member pointers choose the pair of coordinates, so one loop serves both screen and image.
Rect BoundsAlong(std::span<const Vertex> polygon, float Vertex::*across, float Vertex::*down) {
  float left = polygon[0].*across;
  float top = polygon[0].*down;
  float right = left;
  float bottom = top;
  for (const Vertex& vertex : polygon.subspan(1)) {
    left = std::min(left, vertex.*across);
    right = std::max(right, vertex.*across);
    top = std::min(top, vertex.*down);
    bottom = std::max(bottom, vertex.*down);
  }
  return {left, top, right - left, bottom - top};
}

// Twice the triangle's area, positive if it runs clockwise.
double Turn(const Vertex& a, const Vertex& b, double x, double y) {
  return (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x);
}

// Image position and colour move along with the place, so a cut edge shows what was there before.
Vertex Between(const Vertex& from, const Vertex& to, double t) {
  const auto mix = [t](double a, double b) { return static_cast<float>(a + (b - a) * t); };
  Vertex vertex{mix(from.x, to.x), mix(from.y, to.y), mix(from.u, to.u), mix(from.v, to.v)};
  for (int k = 0; k < 4; ++k) vertex.rgba[k] = std::lround(mix(from.rgba[k], to.rgba[k]));
  return vertex;
}

}  // namespace

Rect Bounds(std::span<const Vertex> polygon) {
  return BoundsAlong(polygon, &Vertex::x, &Vertex::y);
}

Rect SourceBounds(std::span<const Vertex> polygon) {
  return BoundsAlong(polygon, &Vertex::u, &Vertex::v);
}

std::optional<Matrix> SourceTransform(std::span<const Vertex> polygon) {
  constexpr double kLeastArea = 100;  // below this, rounding would spoil it
  const Vertex& a = polygon[0];
  for (std::size_t i = 2; i < polygon.size(); ++i) {
    const Vertex& b = polygon[i - 1];
    const Vertex& c = polygon[i];
    // Tries the triangles that fan out from the first vertex until one is large enough: legs of 10
    // and 10 give 50 and are passed over, 20 and 20 give 200. Written as a negation, the test also
    // skips an area that is NaN.
    if (!(std::abs(Turn(a, b, c.x, c.y)) / 2 > kLeastArea)) continue;
    // Both matrices take the same unit triangle to a, b and c, one on the screen and one in the
    // image. Undoing the first and applying the second leads from screen to image.
    const Matrix screen{b.x - a.x, b.y - a.y, c.x - a.x, c.y - a.y, a.x, a.y};
    const Matrix source{b.u - a.u, b.v - a.v, c.u - a.u, c.v - a.v, a.u, a.v};
    return source * screen.Inverse();
  }
  return std::nullopt;
}

// A point is inside when it lies on the same side of every edge.
bool Encloses(std::span<const Vertex> polygon, const Rect& area) {
  bool onLeft = false;
  bool onRight = false;
  const Vertex* from = &polygon.back();
  for (const Vertex& to : polygon) {
    const double center = Turn(*from, to, area.Center().x, area.Center().y);
    // The most that Turn can change between the centre of the area and one of its corners, so
    // centre minus and plus reach cover all four corners at once.
    const double reach =
        (std::abs(to.x - from->x) * area.height + std::abs(to.y - from->y) * area.width) / 2;
    onLeft |= center - reach < 0;
    onRight |= center + reach > 0;
    from = &to;
  }
  // Accepts either winding, as long as no corner is on the other side of an edge. Corners that lie
  // on an edge do no harm.
  return onLeft != onRight;
}

std::span<const Vertex> PolygonCutter::Cut(std::span<const Vertex> polygon, const Rect& rect) {
  piece_.assign(polygon.begin(), polygon.end());
  Keep(&Vertex::x, rect.x, 1);
  Keep(&Vertex::x, rect.Right(), -1);
  Keep(&Vertex::y, rect.y, 1);
  Keep(&Vertex::y, rect.Bottom(), -1);
  return piece_;
}

// Keeps what lies on one side of an upright line: beyond it for a `side` of 1, before it for -1.
void PolygonCutter::Keep(float Vertex::*axis, double line, int side) {
  const auto depth = [&](const Vertex& vertex) { return (vertex.*axis - line) * side; };
  // Nothing to cut, which also covers a piece that is already empty.
  if (std::ranges::all_of(piece_, [&](const Vertex& v) { return depth(v) >= 0; })) return;
  kept_.clear();
  for (std::size_t i = 0; i < piece_.size(); ++i) {
    const Vertex& from = piece_[i];
    const Vertex& to = piece_[(i + 1) % piece_.size()];
    if (depth(from) >= 0) kept_.push_back(from);
    // Only a true crossing adds a vertex. One that lies on the line has depth 0 and was kept
    // above, so it is not doubled. Depths of 3 and -1 put the new vertex at 3/4 of the way.
    if (depth(from) * depth(to) < 0) {
      kept_.push_back(Between(from, to, depth(from) / (depth(from) - depth(to))));
    }
  }
  piece_.swap(kept_);
}

}  // namespace platform
