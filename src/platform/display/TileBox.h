// The screen as a grid of square tiles.
#pragma once

#include <vector>

#include "platform/display/Geometry.h"

namespace platform {

// A rectangle of whole tiles; `right` and `bottom` are outside.
struct TileBox {
  static constexpr int kTilePixels = 32;

  static TileBox Covering(Size screen);

  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  int Count() const { return (right - left) * (bottom - top); }
  // Counting row by row within the box.
  int IndexOf(int column, int row) const { return (row - top) * (right - left) + column - left; }
  Rect InPixels() const;
  // Those of its tiles that the pixels touch.
  TileBox Under(const Rect& pixels) const;
  bool operator==(const TileBox&) const = default;

  template <class Visit>
  void ForEach(Visit visit) const {
    for (int row = top; row < bottom; ++row) {
      for (int column = left; column < right; ++column) visit(column, row);
    }
  }

  // Joins the chosen tiles into few boxes, since every triangle has its price.
  template <class Choose>
  void Gather(Choose isChosen, std::vector<TileBox>& boxes) const {
    boxes.clear();
    for (int row = top; row < bottom; ++row) {
      for (int column = left; column < right; ++column) {
        const int first = column;
        while (column < right && isChosen(column, row)) ++column;
        if (column > first) Join({first, row, column, row + 1}, boxes);
      }
    }
  }

 private:
  static void Join(const TileBox& run, std::vector<TileBox>& boxes);
};

}  // namespace platform
