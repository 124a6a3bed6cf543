// An image's pixels and what a renderer derives from them: the slow part of making a texture.
#pragma once

#include <memory>

#include "platform/display/OpacityMap.h"

namespace platform {

struct DecodedImage {
  static constexpr int kMiniatureHalvings = 2;

  DecodedImage(const Image& image, bool withMiniature);

  std::shared_ptr<const Pixels> pixels;
  OpacityMap opacity;
  Pixels miniature;
};

}  // namespace platform
