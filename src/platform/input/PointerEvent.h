// Input as the display tree hears it. Positions are in screen pixels.
#pragma once

#include "platform/display/Geometry.h"

namespace platform {

// The mouse, or the first finger down.
struct PointerEvent {
  Point position;
};

struct TouchEvent {
  Point position;
  int finger = 0;
};

struct WheelEvent {
  Point position;
  double delta = 0;  // positive away from the user
};

// One report of the pan and pinch recogniser; offset and scale count from the report before.
struct GestureEvent {
  Point location;  // the centre of the fingers
  Point offset;
  double scale = 1;
};

}  // namespace platform
