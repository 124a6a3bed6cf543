// A drawing kept as an image. It is rendered once, when its pixels are first asked for.
#pragma once

#include <functional>

#include "platform/display/DrawList.h"

namespace platform {

class SnapshotImage : public Image {
 public:
  using Render = std::function<Pixels(const DrawList&)>;

  SnapshotImage(DrawList drawing, Render render);

  int Width() const override { return drawing_.size.width; }
  int Height() const override { return drawing_.size.height; }
  // For the main thread only.
  std::shared_ptr<const Pixels> Load() const override;

 private:
  mutable DrawList drawing_;
  mutable std::shared_ptr<const Pixels> pixels_;
  Render render_;
};

}  // namespace platform
