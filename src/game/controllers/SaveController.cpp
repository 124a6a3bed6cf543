#include "game/controllers/SaveController.h"

#include "game/controllers/LevelController.h"
#include "game/tools/SaveLoader.h"

namespace game {

void SaveController::ClearLevelSave() {
  const LevelController& levels = *LevelController::me;
  SaveLoader::SetData(levels.GetLevelString(levels.currentLevelInt), {});
}

}  // namespace game
