// A page of pictures, kept as the WebP file that it came in.
#pragma once

#include "platform/display/Image.h"

namespace platform {

class Page : public Image {
 public:
  static constexpr int kLongestSide = 4096;  // what every phone's graphics can hold

  // Throws a PackageError unless it is a WebP file of a usable size.
  explicit Page(Bytes webp);

  int Width() const override { return width_; }
  int Height() const override { return height_; }
  std::shared_ptr<const Pixels> Load() const override;

  const Bytes& File() const { return webp_; }

 private:
  Bytes webp_;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace platform
