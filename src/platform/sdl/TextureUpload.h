// Fills a texture with decoded pixels a band of rows at a time. Without graphics hardware an upload
// is the processor's work, and a big page in one go would hold a frame up.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/display/Image.h"
#include "platform/sdl/Sdl.h"

namespace platform {

class TextureUpload {
 public:
  TextureUpload(SdlPtr<SDL_Texture> texture, std::shared_ptr<const Pixels> pixels);

  // Copies at least a row, and more while they come to no more than `bytes`. True when done.
  bool Continue(std::int64_t bytes);
  bool IsDone() const { return row_ == pixels_->height; }
  std::int64_t Bytes() const { return std::ssize(pixels_->rgba); }
  // The texture, once it is done.
  SdlPtr<SDL_Texture> Take() { return std::move(texture_); }

 private:
  SdlPtr<SDL_Texture> texture_;
  std::shared_ptr<const Pixels> pixels_;
  int row_ = 0;
};

}  // namespace platform
