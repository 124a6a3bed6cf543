// Points, rectangles and affine transforms. y points down; angles are degrees, clockwise.
#pragma once

#include <numbers>

namespace platform {

constexpr double Radians(double degrees) { return degrees * std::numbers::pi / 180; }
constexpr double Degrees(double radians) { return radians * 180 / std::numbers::pi; }

struct Point {
  double x = 0;
  double y = 0;

  double Length() const;
  bool operator==(const Point&) const = default;
  friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Point operator*(Point a, double factor) { return {a.x * factor, a.y * factor}; }
};

// In whole pixels.
struct Size {
  int width = 0;
  int height = 0;

  bool operator==(const Size&) const = default;
};

struct Rect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  // The rectangle with these opposite corners.
  static Rect Between(Point a, Point b);

  double Right() const { return x + width; }
  double Bottom() const { return y + height; }
  Point TopLeft() const { return {x, y}; }
  Point BottomRight() const { return {Right(), Bottom()}; }
  Point Center() const { return {x + width / 2, y + height / 2}; }
  bool IsEmpty() const { return width <= 0 || height <= 0; }

  // The right and bottom edges are outside.
  bool Contains(Point point) const;
  bool Intersects(const Rect& other) const { return !Intersection(other).IsEmpty(); }
  Rect Intersection(const Rect& other) const;
  // An empty rectangle adds nothing.
  Rect Union(const Rect& other) const;
  Rect Inflated(double margin) const;
  bool operator==(const Rect&) const = default;
};

// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Matrix {
  double a = 1;
  double b = 0;
  double c = 0;
  double d = 1;
  double tx = 0;
  double ty = 0;

  static Matrix Translation(Point offset) { return {1, 0, 0, 1, offset.x, offset.y}; }
  // Scales, then turns, then moves.
  static Matrix Compose(Point position, double scaleX, double scaleY, double rotation);

  Point Apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // The bounding box of the transformed rectangle.
  Rect Apply(const Rect& rect) const;
  double Determinant() const { return a * d - b * c; }
  // A flattened matrix has no inverse; it gives the one that maps everything to the origin.
  Matrix Inverse() const;
  bool operator==(const Matrix&) const = default;
  // `outer * inner` applies `inner` first.
  friend Matrix operator*(const Matrix& outer, const Matrix& inner);
};

}  // namespace platform
