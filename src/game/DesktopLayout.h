// The desktop configuration's window, and the game space inside it.
#pragma once

#include "game/Platform.h"

namespace game {

// A window of about the game's shape, with room around it.
void FitWindowToScreen();

// Places the layers so that the whole game space shows, and returns where that lies in the window.
Rect FitLayersToWindow(const Rect& window);

}  // namespace game
