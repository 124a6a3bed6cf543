#include "platform/display/Shape.h"

#include "platform/display/Canvas.h"
#include "platform/display/Outline.h"

namespace platform {
namespace {

Rect SquareAround(Point center, double radius) { return Rect{center.x, center.y}.Inflated(radius); }

}  // namespace

void Shape::Clear() {
  figures_.clear();
  rings_.clear();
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

void Shape::DrawContent(Canvas& canvas, const Paint& paint) const {
  for (const Figure& figure : figures_) canvas.Fill(figure.outline, figure.color, paint);
  for (const Ring& ring : rings_) {
    canvas.FillRing(ring.center, ring.innerRadius, ring.radius, ring.color, paint);
  }
}

Node* Shape::HitContent(Point point, Node* catcher) {
  for (const Figure& figure : figures_) {
    if (OutlineContains(figure.outline, point)) return catcher;
  }
  return nullptr;
}

}  // namespace platform
