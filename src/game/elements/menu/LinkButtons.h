// The eight buttons to the artist's, the studio's and the community's pages, which the information
// view and the outro both have.
#pragma once

#include <string>

#include "game/Platform.h"

namespace game {

class LevelFunctions;

// The buttons lie in `sheet`. One of them follows the language, until the answer is disconnected.
Connection ConnectLinkButtons(LevelFunctions& scene, Clip& sheet, const std::string& chatLink);

}  // namespace game
