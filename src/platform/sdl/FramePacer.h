// Keeps display frames at their rate, whatever the monitor's.
#pragma once

#include "platform/Device.h"

namespace platform {

class FramePacer {
 public:
  // How long to sleep before the next frame, in milliseconds like `now`. Short delays are made up
  // for, so the rate does not drift; a stall is forgiven rather than raced after.
  double NextWait(double now) {
    constexpr double kFrame = 1000.0 / kFramesPerSecond;
    due_ += kFrame;
    if (now - due_ > kFrame) due_ = now;
    return due_ > now ? due_ - now : 0;
  }

 private:
  double due_ = 0;
};

}  // namespace platform
