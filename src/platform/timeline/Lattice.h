// Points in rows and columns, spread evenly over a picture and then moved by a bend.
#pragma once

#include <vector>

#include "platform/display/Image.h"

namespace platform {

struct Lattice {
  int columns = 2;
  int rows = 2;
  std::vector<Point> points;  // row by row

  int Index(int column, int row) const { return row * columns + column; }
  // Where a point lies when the lattice is spread over the rectangle.
  Point SpreadOver(const Rect& rect, int column, int row) const {
    return {rect.x + rect.width * column / (columns - 1), rect.y + rect.height * row / (rows - 1)};
  }

  // Triangles are dear and most of a limb is straight, so the mesh does without every row that
  // its neighbours place to within `tolerance`, and each band between rows without every such
  // column.
  Mesh Thinned(const Picture& picture, double tolerance) const;
};

}  // namespace platform
