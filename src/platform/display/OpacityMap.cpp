/*
 * Sorts an image's alpha into square cells that are clear, opaque or mixed, and keeps running
 * totals of the first two kinds. Within can then judge a rectangle of any size from four totals
 * per kind, without going back to the pixels.
 */
#include "platform/display/OpacityMap.h"

#include <algorithm>

namespace platform {
namespace {

// The nearest of `count`, whatever the number.
int CellAt(double position, int count) {
  // The limit comes before the cast, so a huge position cannot overflow the int. A NaN fails the
  // comparison and gives 0.
  return position > 0 ? static_cast<int>(std::min(position, count - 1.0)) : 0;
}

// One set bit in `any` rules out clear, and one missing bit in `all` rules out opaque. Squares at
// the right and bottom edges are cut to the image.
Opacity OpacityOfSquare(const Pixels& pixels, int left, int top, int side) {
  const int right = std::min(left + side, pixels.width);
  const int bottom = std::min(top + side, pixels.height);
  std::uint8_t any = 0;
  std::uint8_t all = 0xFF;
  for (int y = top; y < bottom; ++y) {
    const std::uint8_t* alphas = &pixels.rgba[std::size_t{4} * y * pixels.width + 3];
    for (int x = left; x < right; ++x) {
      any |= alphas[4 * x];
      all &= alphas[4 * x];
    }
  }
  return any == 0 ? Opacity::kClear : all == 0xFF ? Opacity::kOpaque : Opacity::kMixed;
}

}  // namespace

// Cell counts round up, so a width of 33 takes 3 columns. The extra first row and column of sums
// stay zero, which spares the edges a special case.
OpacityMap::OpacityMap(const Pixels& pixels)
    : columns_((pixels.width + kCellPixels - 1) / kCellPixels),
      rows_((pixels.height + kCellPixels - 1) / kCellPixels),
      sums_((columns_ + 1) * (rows_ + 1)) {
  for (int row = 0; row < rows_; ++row) {
    Counts inRow;
    for (int column = 0; column < columns_; ++column) {
      const Opacity cell =
          OpacityOfSquare(pixels, column * kCellPixels, row * kCellPixels, kCellPixels);
      inRow.clear += cell == Opacity::kClear ? 1 : 0;
      inRow.opaque += cell == Opacity::kOpaque ? 1 : 0;
      const Counts& above = Before(column + 1, row);
      sums_[(row + 1) * (columns_ + 1) + column + 1] = {above.clear + inRow.clear,
                                                        above.opaque + inRow.opaque};
    }
  }
}

// Takes in every cell that the rectangle touches, with `right` and `bottom` one past the last:
// from x 10 to 40 it is columns 0 to 2. The strip left and the strip above are subtracted, and
// their shared corner, taken away twice, is added back.
Opacity OpacityMap::Within(const Rect& pixels) const {
  const int left = CellAt(pixels.x / kCellPixels, columns_);
  const int right = CellAt(pixels.Right() / kCellPixels, columns_) + 1;
  const int top = CellAt(pixels.y / kCellPixels, rows_);
  const int bottom = CellAt(pixels.Bottom() / kCellPixels, rows_) + 1;
  const auto allAre = [&](int Counts::*kind) {
    return Before(right, bottom).*kind - Before(left, bottom).*kind - Before(right, top).*kind +
               Before(left, top).*kind ==
           (right - left) * (bottom - top);
  };
  if (allAre(&Counts::clear)) return Opacity::kClear;
  return allAre(&Counts::opaque) ? Opacity::kOpaque : Opacity::kMixed;
}

}  // namespace platform
