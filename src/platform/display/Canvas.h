// What nodes draw into. It needs no graphics hardware: it transforms, culls and clips, and leaves a
// DrawList for a device to show (Device::Show) or to keep as an image (Device::Snapshot).
#pragma once

#include <span>
#include <vector>

#include "platform/display/Clipper.h"
#include "platform/display/DrawList.h"
#include "platform/display/Image.h"

namespace platform {

// How something is laid on the canvas.
struct Paint {
  Matrix matrix;  // from its own units to the canvas's pixels
  double alpha = 1;
  Rgb tint = kWhite;  // multiplies the colours
};

// The outline of a rectangle, with rounded corners if it has a radius.
std::vector<Point> RoundedOutline(const Rect& rect, double cornerRadius = 0);

class Canvas {
 public:
  explicit Canvas(Size size);

  // False when nothing inside these pixels could show, so that a whole subtree can be skipped.
  bool CouldShow(const Rect& pixels) const;

  void Draw(const Picture& picture, const Paint& paint);
  // The meshes of one figure, halved alike, since parts from different textures cost a draw call
  // each time they alternate.
  void Draw(std::span<const Mesh> meshes, const Paint& paint);
  // These have smooth edges. An outline is convex and may run either way round.
  void Fill(std::span<const Point> outline, Rgb color, const Paint& paint);
  void FillRing(Point center, double innerRadius, double outerRadius, Rgb color,
                const Paint& paint);

  // Confines what follows to a convex outline, within the clips already pushed.
  void PushClip(std::span<const Point> outline, const Matrix& matrix);
  void PopClip();

  DrawList Finish() &&;

 private:
  void Add(const std::shared_ptr<const Image>& image, int halvings, std::span<const Corner> polygon,
           double alpha, Rgb color);

  Clipper clipper_;
  DrawList list_;
  std::vector<DrawList::Vertex> piece_;  // kept to spare allocations
};

}  // namespace platform
