/*
 * Passes a named event to the scene in levelMe, or drops it when there is none.
 */
#include "game/LF.h"

#include "game/LevelFunctions.h"

namespace game {

void LF::SentEvent(const std::string& name) {
  if (LevelFunctions::levelMe) LevelFunctions::levelMe->SentEvent(name);
}

}  // namespace game
