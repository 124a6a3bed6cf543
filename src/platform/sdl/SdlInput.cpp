/*
 * Turns one SDL event into at most one input event, and keeps no state between calls. Translate
 * chooses by the event's type and leaves keys, fingers and window events to a helper each.
 * Positions come out in pixels, whether SDL gave them in points, as for the mouse, or as fractions
 * of the window, as for fingers. Unknown keys, repeats and mouse buttons other than the left give
 * nothing.
 */
#include "platform/sdl/SdlInput.h"

#include <map>

namespace platform {
namespace {

using Kind = InputEvent::Kind;

// Letters, digits and function keys are worked out by their distance from the first of their row,
// and the table has the rest. SDL's letters are lower case: SDLK_c lies 2 after SDLK_a and gives
// 'C'. The left and right keys of a modifier share one code.
std::optional<KeyCode> CodeOf(SDL_Keycode symbol) {
  static const std::map<SDL_Keycode, KeyCode> kNamed{
      {SDLK_BACKSPACE, key::kBackspace}, {SDLK_TAB, key::kTab},       {SDLK_RETURN, key::kEnter},
      {SDLK_KP_ENTER, key::kEnter},      {SDLK_LSHIFT, key::kShift},  {SDLK_RSHIFT, key::kShift},
      {SDLK_LCTRL, key::kControl},       {SDLK_RCTRL, key::kControl}, {SDLK_ESCAPE, key::kEscape},
      {SDLK_SPACE, key::kSpace},         {SDLK_LEFT, key::kLeft},     {SDLK_UP, key::kUp},
      {SDLK_RIGHT, key::kRight},         {SDLK_DOWN, key::kDown},     {SDLK_DELETE, key::kDelete},
      {SDLK_KP_0, key::kNumpad0}};
  if (symbol >= SDLK_a && symbol <= SDLK_z) return 'A' + (symbol - SDLK_a);
  if (symbol >= SDLK_0 && symbol <= SDLK_9) return '0' + (symbol - SDLK_0);
  // SDL's numpad keys run from 1 to 9 with 0 after them, so 0 is in the table instead. SDLK_KP_3
  // gives kNumpad0 + 1 + 2.
  if (symbol >= SDLK_KP_1 && symbol <= SDLK_KP_9) return key::kNumpad0 + 1 + (symbol - SDLK_KP_1);
  if (symbol >= SDLK_F1 && symbol <= SDLK_F12) return key::kF1 + (symbol - SDLK_F1);
  const auto named = kNamed.find(symbol);
  return named == kNamed.end() ? std::nullopt : std::optional(named->second);
}

std::optional<InputEvent> KeyEvent(Kind kind, const SDL_KeyboardEvent& event) {
  const auto code = CodeOf(event.keysym.sym);
  // A key that is held down sends repeats, of which none gets through after the first press.
  if (!code || event.repeat != 0) return std::nullopt;
  return InputEvent{.kind = kind,
                    .key = *code,
                    .shift = (event.keysym.mod & KMOD_SHIFT) != 0,
                    .control = (event.keysym.mod & KMOD_CTRL) != 0};
}

std::optional<InputEvent> FingerEvent(Kind kind, const SDL_TouchFingerEvent& event, Size pixels) {
  // A track pad's fingers are not on the screen.
  if (event.windowID == 0) return std::nullopt;
  // A finger's place is a fraction of the window, so the points are not needed: 0.25 across 800
  // pixels gives 200.
  return InputEvent{.kind = kind,
                    .position = {event.x * static_cast<double>(pixels.width),
                                 event.y * static_cast<double>(pixels.height)},
                    .finger = static_cast<int>(event.fingerId)};
}

std::optional<InputEvent> WindowEvent(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_LEAVE:
      return InputEvent{Kind::kMouseLeave};
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      return InputEvent{Kind::kActivate};
    case SDL_WINDOWEVENT_FOCUS_LOST:
      return InputEvent{Kind::kDeactivate};
    default:
      // A change of size ends here too, since SdlDevice::TakeEvents reports it by itself.
      return std::nullopt;
  }
}

}  // namespace

std::optional<InputEvent> Translate(const SDL_Event& event, Size points, Size pixels) {
  // In a window of 400 points and 800 pixels across, an x of 100 becomes 200. The coordinates are
  // doubles, so the division keeps its fraction.
  const auto at = [&](double x, double y) {
    return Point{x * pixels.width / points.width, y * pixels.height / points.height};
  };
  switch (event.type) {
    case SDL_MOUSEMOTION:
      return InputEvent{Kind::kMouseMove, at(event.motion.x, event.motion.y)};
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
      return InputEvent{event.type == SDL_MOUSEBUTTONDOWN ? Kind::kMouseDown : Kind::kMouseUp,
                        at(event.button.x, event.button.y)};
    case SDL_MOUSEWHEEL:
      // A wheel that moves only sideways has no vertical step to report.
      if (event.wheel.y == 0) return std::nullopt;
      return InputEvent{.kind = Kind::kWheel,
                        .position = at(event.wheel.mouseX, event.wheel.mouseY),
                        .wheel = event.wheel.y};
    case SDL_FINGERDOWN:
      return FingerEvent(Kind::kTouchBegin, event.tfinger, pixels);
    case SDL_FINGERMOTION:
      return FingerEvent(Kind::kTouchMove, event.tfinger, pixels);
    case SDL_FINGERUP:
      return FingerEvent(Kind::kTouchEnd, event.tfinger, pixels);
    case SDL_KEYDOWN:
      return KeyEvent(Kind::kKeyDown, event.key);
    case SDL_KEYUP:
      return KeyEvent(Kind::kKeyUp, event.key);
    case SDL_WINDOWEVENT:
      return WindowEvent(event.window);
    case SDL_QUIT:
      return InputEvent{Kind::kQuit};
    default:
      return std::nullopt;
  }
}

}  // namespace platform
