/*
 * Takes control from the player or gives it back: panning, clicks, pointer and bars change
 * together, before the change is announced and the game saved.
 */
#include "game/scripting/InteractionLock.h"

#include "game/LevelFunctions.h"
#include "game/Main.h"
#include "game/elements/CinematicBars.h"
#include "game/tools/Callback.h"

namespace game {

void SetInteractionLock(bool locked) {
  // A repeated call changes nothing, so locks do not add up.
  if (locked == std::exchange(LevelFunctions::cinematicBarsPresent, locked)) return;
  Main::me->canPanAndZoom = !locked;
  Main::me->SetListenToClick(!locked);
  TheStage().SetPointerVisible(!locked);
  if (locked) {
    CinematicBars::Appear();
  } else {
    CinematicBars::Disappear();
  }
  Callback::execute(CallbackEvent::LockInteraction, locked);
  LevelFunctions::SaveGame();
}

}  // namespace game
