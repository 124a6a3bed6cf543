/*
 * Each Continue call copies one band and moves row_ on, so the caller repeats it until it returns
 * true and only then calls Take.
 */
#include "platform/sdl/TextureUpload.h"

#include <algorithm>

namespace platform {

TextureUpload::TextureUpload(SdlPtr<SDL_Texture> texture, std::shared_ptr<const Pixels> pixels)
    : texture_(std::move(texture)), pixels_(std::move(pixels)) {}

bool TextureUpload::Continue(std::int64_t bytes) {
  if (IsDone()) return true;
  const int stride = pixels_->width * 4;
  // A width of 0 must not divide by zero. At width 100, 1000 bytes give 1000 / 400 = 2 rows.
  const auto rows = static_cast<int>(std::max<std::int64_t>(1, bytes / std::max(1, stride)));
  const SDL_Rect band{0, row_, pixels_->width, std::min(rows, pixels_->height - row_)};
  SDL_UpdateTexture(texture_.get(), &band,
                    pixels_->rgba.data() + std::size_t{4} * row_ * pixels_->width, stride);
  row_ += band.h;
  return IsDone();
}

}  // namespace platform
