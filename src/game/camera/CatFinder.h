// Finds the cat in a garden by the names that the artists give him.
#pragma once

#include "game/Platform.h"

namespace game {

// Null when the level has no such clip.
Node* FindCat(Clip& level);

}  // namespace game
