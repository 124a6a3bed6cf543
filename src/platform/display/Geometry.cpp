/*
 * Plain value arithmetic for laying things out: rectangles are kept as a corner and a size, and
 * matrices are composed, inverted and applied without any shared state.
 */
#include "platform/display/Geometry.h"

#include <algorithm>
#include <cmath>

namespace platform {

double Point::Length() const { return std::hypot(x, y); }

Rect Rect::Between(Point a, Point b) {
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(a.x - b.x), std::abs(a.y - b.y)};
}

bool Rect::Contains(Point point) const {
  return point.x >= x && point.x < Right() && point.y >= y && point.y < Bottom();
}

Rect Rect::Intersection(const Rect& other) const {
  const Point from{std::max(x, other.x), std::max(y, other.y)};
  const Point to{std::min(Right(), other.Right()), std::min(Bottom(), other.Bottom())};
  // Between would turn crossed corners into a real rectangle, so those that are apart or merely
  // touch must be caught here.
  return from.x < to.x && from.y < to.y ? Between(from, to) : Rect{};
}

Rect Rect::Union(const Rect& other) const {
  // Otherwise an empty rectangle at the origin would stretch the result to reach it.
  if (IsEmpty()) return other;
  if (other.IsEmpty()) return *this;
  return Between({std::min(x, other.x), std::min(y, other.y)},
                 {std::max(Right(), other.Right()), std::max(Bottom(), other.Bottom())});
}

Rect Rect::Inflated(double margin) const {
  return {x - margin, y - margin, width + 2 * margin, height + 2 * margin};
}

Matrix Matrix::Compose(Point position, double scaleX, double scaleY, double rotation) {
  if (rotation == 0) return {scaleX, 0, 0, scaleY, position.x, position.y};
  const double cos = std::cos(Radians(rotation));
  const double sin = std::sin(Radians(rotation));
  return {cos * scaleX, sin * scaleX, -sin * scaleY, cos * scaleY, position.x, position.y};
}

Rect Matrix::Apply(const Rect& rect) const {
  const Point corner = Apply(rect.TopLeft());
  const Point across{a * rect.width, b * rect.width};
  const Point down{c * rect.height, d * rect.height};
  // Sides that run left or up pull the corner with them. A quarter turn of a 10 by 4 rectangle
  // gives across (0, 10) and down (-4, 0), so the box starts 4 to the left and is 4 wide and 10
  // high.
  return {corner.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
          corner.y + std::min(across.y, 0.0) + std::min(down.y, 0.0),
          std::abs(across.x) + std::abs(down.x), std::abs(across.y) + std::abs(down.y)};
}

Matrix Matrix::Inverse() const {
  const double det = Determinant();
  if (det == 0) return {0, 0, 0, 0, 0, 0};
  // The last two entries undo the move after the scaling is undone: a scale of 2 with tx = 6
  // inverts to 0.5 and -3, which takes 6 back to 0.
  return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

Matrix operator*(const Matrix& outer, const Matrix& inner) {
  // The inner offset passes through the outer matrix: a move by 5 under a scale of 2 becomes 10.
  const Point origin = outer.Apply(Point{inner.tx, inner.ty});
  return {outer.a * inner.a + outer.c * inner.b,
          outer.b * inner.a + outer.d * inner.b,
          outer.a * inner.c + outer.c * inner.d,
          outer.b * inner.c + outer.d * inner.d,
          origin.x,
          origin.y};
}

}  // namespace platform
