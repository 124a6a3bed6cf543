// The menu's panel: a dark ground over the whole screen, and one of five views in front of it.
#pragma once

#include <string>

#include "game/CustomFunctions.h"
#include "game/tools/MeScope.h"

namespace game {

class MenuContent : public CustomFunctions {
 public:
  static inline MenuContent* me = nullptr;

  // "levels", "achievements", "help", "language" or "info".
  void SetToView(const std::string& view);

  // The save key of secret n, from 0, is this followed by n.
  static std::string GetSecretString();
  static bool FoundAllAchievements();
  // Shows each secret as found or not, as the save store has it.
  void UpdateAchievements();

  static std::string GetPrizeFormLink();

  bool isOpen = false;

 private:
  MeScope<MenuContent> scope_{this};
};

}  // namespace game
