/*
 * Saves premultiplied pixels through libpng's simplified API, after dividing the alpha back out of
 * a copy.
 */
#include "platform/display/Png.h"

#include <png.h>

#include <algorithm>
#include <stdexcept>

#include "platform/storage/Files.h"

namespace platform {
namespace {

Bytes Unpremultiplied(Bytes rgba) {
  for (std::size_t i = 0; i < rgba.size(); i += 4) {
    const int alpha = rgba[i + 3];
    // Alpha 0 would divide by zero, and 255 leaves the colours as they are.
    if (alpha == 0 || alpha == 255) continue;
    for (std::size_t k = i; k < i + 3; ++k) {
      // Half of alpha is added to round to the nearest: 64 at alpha 128 becomes 128. The limit
      // keeps a colour above its alpha from wrapping round in the byte.
      rgba[k] = std::min(255, (rgba[k] * 255 + alpha / 2) / alpha);
    }
  }
  return rgba;
}

}  // namespace

void WritePng(const Pixels& pixels, const std::string& file) {
  MakeFolderFor(file);
  png_image image{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(pixels.width),
                  .height = static_cast<png_uint_32>(pixels.height),
                  .format = PNG_FORMAT_RGBA,
                  .flags = PNG_IMAGE_FLAG_FAST};
  const Bytes rgba = Unpremultiplied(pixels.rgba);
  if (png_image_write_to_file(&image, file.c_str(), 0, rgba.data(), 0, nullptr) == 0) {
    throw std::runtime_error("cannot write " + file + ": " + image.message);
  }
}

}  // namespace platform
