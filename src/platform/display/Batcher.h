// Gathers polygons into a drawing with as few batches as their overlaps allow. Every batch is a
// draw call with its own state, and without graphics hardware each costs as much as some fifty
// small triangles.
#pragma once

#include <vector>

#include "platform/display/DrawList.h"
#include "platform/display/Geometry.h"

namespace platform {

class Batcher {
 public:
  explicit Batcher(Size size) : drawing_{size} {}

  // Back to front, as DrawList::Add. A polygon joins an earlier batch of its image when nothing
  // added since then overlaps its bounds: pixels that no two polygons share do not care in which
  // order they are painted. Bounds that only meet share no pixel, since a pixel whose centre lies
  // on the edge between two polygons belongs to one of them, and the driver rounds corners alike.
  void Add(const std::shared_ptr<const Image>& image, int halvings,
           std::span<const DrawList::Vertex> polygon);

  DrawList Finish() && { return std::move(drawing_); }

 private:
  // What a batch covers, so that a later polygon can tell whether it may pass it.
  struct Reach {
    Rect all;
    std::vector<Rect> boxes;

    bool Touches(const Rect& box) const;
  };

  DrawList drawing_;
  std::vector<Reach> reaches_;
};

}  // namespace platform
