/*
 * Collects figures, rings and borders in a node's own space and paints them in that order,
 * whatever the order of the calls that added them. Each addition also widens bounds_, which
 * answers for the node's size, while pointer hits test the outlines of the figures alone.
 */
#include "platform/display/Shape.h"

#include <algorithm>

#include "platform/display/Canvas.h"
#include "platform/display/Outline.h"

namespace platform {
namespace {

Rect SquareAround(Point center, double radius) { return Rect{center.x, center.y}.Inflated(radius); }

}  // namespace

void Shape::Clear() {
  figures_.clear();
  rings_.clear();
  borders_.clear();
  // Additions can only widen the bounds, so they have to start afresh here.
  bounds_ = {};
}

void Shape::FillRect(const Rect& rect, Rgb color, double cornerRadius) {
  figures_.push_back({RoundedOutline(rect, cornerRadius), color});
  bounds_ = bounds_.Union(rect);
}

void Shape::FillCircle(Point center, double radius, Rgb color) {
  figures_.push_back({CircleOutline(center, radius), color});
  bounds_ = bounds_.Union(SquareAround(center, radius));
}

void Shape::FillRing(Point center, double radius, double innerRadius, Rgb color) {
  rings_.push_back({center, radius, innerRadius, color});
  bounds_ = bounds_.Union(SquareAround(center, radius));
}

void Shape::StrokeRect(const Rect& rect, Rgb color, double cornerRadius, double thickness) {
  // A corner cannot be rounder than half the shorter side: 30 on a rectangle of 40 by 20 becomes
  // 10.
  const double radius = std::min({cornerRadius, rect.width / 2, rect.height / 2});
  // A radius of at least the thickness keeps the ring's inner radius from going below 0. Square
  // corners with thickness 3 thus get radius 3 and are drawn as quarter discs.
  borders_.push_back({rect, std::max(radius, thickness), thickness, color});
  bounds_ = bounds_.Union(rect);
}

// Four sides and four quarter rings. They do not overlap, so that the border fades evenly.
void Shape::Border::Draw(Canvas& canvas, const Paint& paint) const {
  // Its corners are the centres of the four rings, and its edges tell how long the sides are.
  const Rect inner = rect.Inflated(-cornerRadius);
  for (const Rect& side : {Rect{inner.x, rect.y, inner.width, thickness},
                           Rect{inner.x, rect.Bottom() - thickness, inner.width, thickness},
                           Rect{rect.x, inner.y, thickness, inner.height},
                           Rect{rect.Right() - thickness, inner.y, thickness, inner.height}}) {
    canvas.Fill(RoundedOutline(side), color, paint);
  }
  const double reach = 2 * cornerRadius;  // past the ring's soft edge
  for (const bool right : {false, true}) {
    for (const bool below : {false, true}) {
      const Point center{right ? inner.Right() : inner.x, below ? inner.Bottom() : inner.y};
      const Rect quarter{center.x - (right ? 0 : reach), center.y - (below ? 0 : reach), reach,
                         reach};
      // The clip leaves one quarter of the full ring, the one pointing away from the middle of the
      // rectangle.
      canvas.PushClip(RoundedOutline(quarter), paint.matrix);
      // The canvas takes the inner radius first, unlike Shape::FillRing.
      canvas.FillRing(center, cornerRadius - thickness, cornerRadius, color, paint);
      canvas.PopClip();
    }
  }
}

void Shape::DrawContent(Canvas& canvas, const Paint& paint) const {
  for (const Figure& figure : figures_) canvas.Fill(figure.outline, figure.color, paint);
  for (const Ring& ring : rings_) {
    canvas.FillRing(ring.center, ring.innerRadius, ring.radius, ring.color, paint);
  }
  for (const Border& border : borders_) border.Draw(canvas, paint);
}

Node* Shape::HitContent(Point point, Node* catcher) {
  for (const Figure& figure : figures_) {
    // The catcher may be this shape, a node above it or null; a hit on a figure does not choose a
    // target by itself.
    if (OutlineContains(figure.outline, point)) return catcher;
  }
  return nullptr;
}

}  // namespace platform
