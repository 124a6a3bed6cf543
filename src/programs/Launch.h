// What the two programs that players start have in common.
#pragma once

#include "game/Application.h"

namespace game {

// Plays until the player quits, and returns the exit status.
int Launch(int argc, char** argv, Configuration configuration);

}  // namespace game
