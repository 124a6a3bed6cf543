// What a device reports: the pointer, fingers, keys and changes to the window and the life cycle.
#pragma once

#include <cstdint>

#include "platform/display/Geometry.h"

namespace platform {

// Letters and digits have the code of their capital: 'K', '3'.
using KeyCode = int;

namespace key {
inline constexpr KeyCode kBackspace = 8;
inline constexpr KeyCode kTab = 9;
inline constexpr KeyCode kEnter = 13;
inline constexpr KeyCode kShift = 16;
inline constexpr KeyCode kControl = 17;
inline constexpr KeyCode kEscape = 27;
inline constexpr KeyCode kSpace = 32;
inline constexpr KeyCode kLeft = 37;
inline constexpr KeyCode kUp = 38;
inline constexpr KeyCode kRight = 39;
inline constexpr KeyCode kDown = 40;
inline constexpr KeyCode kDelete = 46;
inline constexpr KeyCode kNumpad0 = 96;  // up to kNumpad0 + 9
inline constexpr KeyCode kF1 = 112;      // up to kF1 + 11
}  // namespace key

struct InputEvent {
  enum class Kind : std::uint8_t {
    kMouseDown,  // the main button only
    kMouseMove,
    kMouseUp,
    kMouseLeave,  // the pointer left the window
    kWheel,
    kTouchBegin,  // a finger comes as touch events only, never as a mouse as well
    kTouchMove,
    kTouchEnd,
    kKeyDown,
    kKeyUp,
    kResize,  // Device::DisplaySize has changed
    kActivate,
    kDeactivate,
    kQuit,  // the window was closed, or Device::Quit was called
  };

  Kind kind = Kind::kMouseMove;
  Point position;  // in the display's pixels; mouse, wheel and touch events
  int finger = 0;
  int wheel = 0;  // notches; positive away from the player
  KeyCode key = 0;
  bool shift = false;
  bool control = false;
};

}  // namespace platform
