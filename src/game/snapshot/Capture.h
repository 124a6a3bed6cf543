// Takes the snapshot of a running garden.
#pragma once

#include "game/snapshot/Snapshot.h"

namespace game {

class HandlerTracker;
class LevelFunctions;

Snapshot Capture(LevelFunctions& level, const HandlerTracker& tracker);

}  // namespace game
