// The least that a whole frame can cost on this machine: one textured quad that fills the screen,
// pixel for pixel, drawn by the game's own renderer over whatever is there.
#pragma once

#include "bench/Gauges.h"
#include "platform/headless/HeadlessDevice.h"

namespace bench {

class Floor {
 public:
  explicit Floor(platform::HeadlessDevice& device);

  // In milliseconds. It leaves the renderer's memory of the last frame alone.
  double Time(Clock clock);

 private:
  platform::HeadlessDevice& device_;
  platform::DrawList quad_;
};

}  // namespace bench
