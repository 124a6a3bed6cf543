// A node of flat-coloured figures drawn by code. It takes the pointer on its figures.
#pragma once

#include <vector>

#include "platform/display/Node.h"

namespace platform {

class Shape : public Node {
 public:
  Shape() { SetSolid(true); }
  Shape(const Rect& rect, Rgb color) : Shape() { FillRect(rect, color); }

  void Clear();
  void FillRect(const Rect& rect, Rgb color, double cornerRadius = 0);
  void FillCircle(Point center, double radius, Rgb color);
  // Rings and borders lie above the other figures and take no pointer.
  void FillRing(Point center, double radius, double innerRadius, Rgb color);
  // Along the inside of the rounded rectangle.
  void StrokeRect(const Rect& rect, Rgb color, double cornerRadius, double thickness);

 protected:
  Rect ContentBounds(const Matrix& transform) const override { return transform.Apply(bounds_); }
  void DrawContent(Canvas& canvas, const Paint& paint) const override;
  Node* HitContent(Point point, Node* catcher) override;

 private:
  struct Figure {
    std::vector<Point> outline;  // convex
    Rgb color;
  };
  struct Ring {
    Point center;
    double radius;
    double innerRadius;
    Rgb color;
  };
  struct Border {
    Rect rect;
    double cornerRadius;
    double thickness;
    Rgb color;

    void Draw(Canvas& canvas, const Paint& paint) const;
  };

  std::vector<Figure> figures_;
  std::vector<Ring> rings_;
  std::vector<Border> borders_;
  Rect bounds_;
};

}  // namespace platform
