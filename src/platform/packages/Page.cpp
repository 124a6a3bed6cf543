#include "platform/packages/Page.h"

#include <webp/decode.h>

#include <algorithm>

#include "platform/packages/PackageError.h"

namespace platform {

Page::Page(Bytes webp) : webp_(std::move(webp)) {
  if (!WebPGetInfo(webp_.data(), webp_.size(), &width_, &height_) ||
      std::max(width_, height_) > kLongestSide) {
    throw PackageError("a page of pictures is damaged");
  }
}

std::shared_ptr<const Pixels> Page::Load() const {
  const int stride = width_ * 4;
  auto pixels = std::make_shared<Pixels>(width_, height_, Bytes(stride * height_));
  WebPDecoderConfig config;
  if (!WebPInitDecoderConfig(&config)) return pixels;
  config.output.colorspace = MODE_rgbA;  // premultiplied
  config.output.is_external_memory = 1;
  config.output.u.RGBA = {pixels->rgba.data(), stride, pixels->rgba.size()};
  // The package's checksums held, so there is no better answer to a failure than a blank page.
  WebPDecode(webp_.data(), webp_.size(), &config);
  return pixels;
}

}  // namespace platform
