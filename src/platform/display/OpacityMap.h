// Where an image is clear and where it is opaque, coarsely, and quick to ask about any rectangle.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/display/Image.h"

namespace platform {

enum class Opacity : std::uint8_t { kClear, kMixed, kOpaque };

class OpacityMap {
 public:
  explicit OpacityMap(const Pixels& pixels);

  // Beyond its edges an image goes on as it is there. In doubt the answer is kMixed.
  Opacity Within(const Rect& pixels) const;

 private:
  static constexpr int kCellPixels = 16;

  struct Counts {
    int clear = 0;
    int opaque = 0;
  };

  // Of the cells above and to the left of a corner.
  const Counts& Before(int column, int row) const { return sums_[row * (columns_ + 1) + column]; }

  int columns_;
  int rows_;
  std::vector<Counts> sums_;
};

}  // namespace platform
