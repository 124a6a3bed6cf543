// The yes/no prompt that guards resets and the exit.
#pragma once

#include "game/Platform.h"
#include "game/scripting/Options.h"

namespace game {

class LevelFunctions;

void RegisterPrompt(LevelFunctions& scene, Clip& button, PopupHandler onYes, PromptOptions options);

}  // namespace game
