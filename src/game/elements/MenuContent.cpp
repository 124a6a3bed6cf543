#include "game/elements/MenuContent.h"

#include "game/controllers/LevelController.h"
#include "game/tools/SaveLoader.h"
#include "game/tools/Settings.h"

namespace game {

std::string MenuContent::GetSecretString() {
  return LevelController::me->currentLevelType == kOrvelType ? "secretOrvel_" : "secret_";
}

bool MenuContent::FoundAllAchievements() {
  for (int n = 0; n < LevelController::LevelCount(); ++n) {
    if (!SaveLoader::GetData(GetSecretString() + std::to_string(n)).Flag()) return false;
  }
  return true;
}

std::string MenuContent::GetPrizeFormLink() { return Settings::me->prizeForm; }

}  // namespace game
