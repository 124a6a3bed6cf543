/*
 * Pushing an outline turns its sides into inward-facing edges on one flat stack, while each level
 * records where its own edges begin and the box left by all the clips so far. Clipping walks the
 * edges from the bottom: one that crosses a polygon cuts it, a slanted one into a fully covered
 * inner piece and a fading fringe, and each piece goes on alone through the remaining edges. What
 * outlasts them all is handed to the output. Pop must pair with an earlier Push, because the
 * lowest level is the target itself.
 */
#include "platform/display/Clipper.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform {
namespace {

constexpr double kHalfPixel = 0.5;
constexpr double kTiny = 1e-6;

// The sign tells which way round the outline runs: (0,0), (1,0), (1,1), (0,1) gives 2, and the
// reverse order gives -2.
double TwiceArea(std::span<const Point> outline) {
  double sum = 0;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const Point next = outline[(i + 1) % outline.size()];
    sum += outline[i].x * next.y - next.x * outline[i].y;
  }
  return sum;
}

Rect BoundsOf(std::span<const Point> outline) {
  const auto [left, right] = std::ranges::minmax(outline, {}, &Point::x);
  const auto [top, bottom] = std::ranges::minmax(outline, {}, &Point::y);
  return Rect::Between({left.x, top.y}, {right.x, bottom.y});
}

Corner Between(const Corner& from, const Corner& to, double t) {
  return {from.position + (to.position - from.position) * t,
          from.source + (to.source - from.source) * t, std::lerp(from.coverage, to.coverage, t)};
}

// The part of a polygon where `depth` is not negative.
template <class Depth>
std::vector<Corner> Keep(std::span<const Corner> polygon, Depth depth) {
  std::vector<Corner> kept;
  kept.reserve(polygon.size() + 1);
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Corner& from = polygon[i];
    const Corner& to = polygon[(i + 1) % polygon.size()];
    const double fromDepth = depth(from.position);
    const double toDepth = depth(to.position);
    if (fromDepth >= 0) kept.push_back(from);
    // Only corners strictly on opposite sides add a cut, so a corner at depth 0 is kept once and
    // not doubled. Depths 3 and -1 cut at t = 3 / 4.
    if (fromDepth * toDepth < 0) {
      kept.push_back(Between(from, to, fromDepth / (fromDepth - toDepth)));
    }
  }
  return kept;
}

}  // namespace

Clipper::Clipper(const Rect& target) : levels_{{target, 0}} {}

void Clipper::Push(std::span<const Point> outline, const Matrix& matrix) {
  std::vector<Point> points;
  for (const Point point : outline) points.push_back(matrix.Apply(point));
  const double area = TwiceArea(points);
  // Written as a negation so that NaN lands here too. The level is still pushed, to give Pop its
  // partner, and its empty bounds make Clip output nothing. An empty outline also stops here,
  // before BoundsOf, which needs a point.
  if (!(std::abs(area) > kTiny)) {
    levels_.push_back({{}, edges_.size()});
    return;
  }
  // The margin makes room for the outer half of the fringe.
  levels_.push_back({Bounds().Intersection(BoundsOf(points).Inflated(kHalfPixel)), edges_.size()});
  for (std::size_t i = 0; i < points.size(); ++i) {
    const Point along = points[(i + 1) % points.size()] - points[i];
    // A repeated point gives a side no direction, and normalising it would divide by zero.
    if (along.Length() < kTiny) continue;
    const Point inward = Point{-along.y, along.x} * (std::copysign(1, area) / along.Length());
    // Upright edges stay hard, so that rectangles which touch leave no seam.
    const bool upright = std::abs(inward.x * inward.y) < kTiny;
    // With this offset the depth is 0 on the side itself and grows by one for each pixel inwards.
    edges_.push_back(
        {inward, inward.x * points[i].x + inward.y * points[i].y, upright ? 0 : kHalfPixel});
  }
}

void Clipper::Pop() {
  edges_.resize(levels_.back().firstEdge);
  levels_.pop_back();
}

void Clipper::Clip(std::span<const Corner> polygon, const Output& output) const {
  if (!Bounds().IsEmpty()) ClipFrom(0, polygon, output);
}

void Clipper::ClipFrom(std::size_t first, std::span<const Corner> polygon,
                       const Output& output) const {
  if (polygon.size() < 3) return;
  for (std::size_t i = first; i < edges_.size(); ++i) {
    const Edge& edge = edges_[i];
    double least = std::numeric_limits<double>::max();
    double most = std::numeric_limits<double>::lowest();
    for (const Corner& corner : polygon) {
      least = std::min(least, edge.Depth(corner.position));
      most = std::max(most, edge.Depth(corner.position));
    }
    // The polygon lies wholly within full coverage, so this edge changes nothing.
    if (least >= edge.fringe - kTiny) continue;
    if (most <= -edge.fringe) return;

    ClipFrom(i + 1, Keep(polygon, [&](Point p) { return edge.Depth(p) - edge.fringe; }), output);
    if (edge.fringe == 0) return;
    auto fringe = Keep(Keep(polygon, [&](Point p) { return edge.fringe - edge.Depth(p); }),
                       [&](Point p) { return edge.Depth(p) + edge.fringe; });
    for (Corner& corner : fringe) {
      // Depths of 0.5, 0 and -0.5 give coverages of 1, 0.5 and 0. Taking the minimum keeps the
      // fringes of two edges from multiplying where they meet.
      corner.coverage = std::min(corner.coverage, edge.Depth(corner.position) + kHalfPixel);
    }
    ClipFrom(i + 1, fringe, output);
    return;
  }
  output(polygon);
}

}  // namespace platform
