/*
 * Collects what the level, the handler tracker and the sound controller report at this moment into
 * one Snapshot.
 */
#include "game/snapshot/Capture.h"

#include "game/LevelFunctions.h"
#include "game/controllers/SoundController.h"
#include "game/elements/TextBubble.h"
#include "game/snapshot/ClipStates.h"
#include "game/snapshot/HandlerTracker.h"

namespace game {

Snapshot Capture(LevelFunctions& level, const HandlerTracker& tracker) {
  Snapshot snapshot{.fields = level.savedFields.All(),
                    .callbacks = tracker.Entries(),
                    .clips = NoteClipStates(level),
                    .sound = SoundController::GetSoundData(),
                    .cinematicBarsPresent = LevelFunctions::cinematicBarsPresent};
  // Bubbles are noted by their text alone, in the level's order; position and remaining time are
  // not kept here.
  for (const Handle<TextBubble>& bubble : level.GetTextBubbles()) {
    snapshot.textBubbles.push_back(bubble->text);
  }
  return snapshot;
}

}  // namespace game
