// Where the clips of a garden stand: noting it, and putting them back.
#pragma once

#include <vector>

#include "game/snapshot/Snapshot.h"

namespace platform {
class Clip;
}

namespace game {

class LevelFunctions;

std::vector<ClipEntry> NoteClipStates(LevelFunctions& level);
// A clip that is not there is reported on the developer console, and skipped.
void PutClipStatesBack(LevelFunctions& level, const std::vector<ClipEntry>& entries);

// Stops the clip on a frame that it has been on before, so the level hears nothing of it.
void ReturnToFrame(LevelFunctions& level, platform::Clip& clip, int frame);

}  // namespace game
