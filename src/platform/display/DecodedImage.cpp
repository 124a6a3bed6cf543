/*
 * Loads an image once and derives from its pixels an opacity map and, on request, a miniature in
 * which each pixel averages a block of 4 by 4. The pixels member must stay declared first, since
 * the other two are initialised from it.
 */
#include "platform/display/DecodedImage.h"

#include <algorithm>
#include <array>

namespace platform {
namespace {

constexpr int kBlock = 1 << DecodedImage::kMiniatureHalvings;

void AppendAverage(const Pixels& from, int left, int top, Bytes& to) {
  std::array<int, 4> sums{};
  for (int y = top; y < top + kBlock; ++y) {
    // Past the edge the last row and column repeat, so a partial block still sums 16 pixels.
    const std::size_t row = std::size_t{4} * std::min(y, from.height - 1) * from.width;
    for (int x = left; x < left + kBlock; ++x) {
      const std::uint8_t* pixel = &from.rgba[row + 4 * std::min(x, from.width - 1)];
      for (int channel = 0; channel < 4; ++channel) sums[channel] += pixel[channel];
    }
  }
  // Adding half the divisor rounds to nearest: a sum of 24 gives 2, and 23 gives 1.
  for (const int sum : sums) to.push_back((sum + kBlock * kBlock / 2) / (kBlock * kBlock));
}

Pixels Shrunken(const Pixels& pixels) {
  // Rounds up to keep partial blocks: a width of 5 gives 2.
  Pixels small{(pixels.width + kBlock - 1) / kBlock, (pixels.height + kBlock - 1) / kBlock};
  small.rgba.reserve(std::size_t{4} * small.width * small.height);
  for (int top = 0; top < pixels.height; top += kBlock) {
    for (int left = 0; left < pixels.width; left += kBlock) {
      AppendAverage(pixels, left, top, small.rgba);
    }
  }
  return small;
}

}  // namespace

DecodedImage::DecodedImage(const Image& image, bool withMiniature)
    : pixels(image.Load()),
      opacity(*pixels),
      miniature(withMiniature ? Shrunken(*pixels) : Pixels{}) {}

}  // namespace platform
