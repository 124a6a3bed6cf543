// The popup that shows what a note or a sign says, and the tip that tells new players about it.
#pragma once

#include <string>

#include "game/Platform.h"

namespace game {

class LevelFunctions;

void RegisterTextPopup(LevelFunctions& scene, Node& button, std::string key);

}  // namespace game
