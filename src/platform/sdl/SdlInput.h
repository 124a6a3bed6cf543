// SDL's events in the platform's own terms.
#pragma once

#include <SDL.h>

#include <optional>

#include "platform/input/InputEvent.h"

namespace platform {

// SDL measures the pointer in the window's points, which on a dense display are not its pixels.
// Nothing for an event that the game has no use for.
std::optional<InputEvent> Translate(const SDL_Event& event, Size points, Size pixels);

}  // namespace platform
