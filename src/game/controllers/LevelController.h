// Hosts the current level, a garden or the interlude: numbers the gardens, loads their packages and
// leads from one to the next.
#pragma once

#include <array>
#include <span>
#include <string>

#include "game/Platform.h"
#include "game/tools/MeScope.h"

namespace game {

class CustomFunctions;

// Level types. This edition has no levels of the base type, only some of its save keys.
inline constexpr char kBaseType[] = "base";
inline constexpr char kOrvelType[] = "orvel";

inline constexpr char kInterludeClass[] = "miscLogic.LevelTransition";

class LevelController : public Object {
 public:
  static inline LevelController* me = nullptr;
  // Level n's class has the n-th of these numbers in its name.
  static constexpr std::array levelOrderOrvel{1, 2, 3, 4, 5};
  static constexpr std::array levelOrderBase{1, 2, 3, 4, 9, 5, 6, 7, 8};
  static constexpr std::span<const int> levelOrder = levelOrderOrvel;

  static int LevelCount() { return static_cast<int>(levelOrder.size()); }
  // Also the name of its package. Empty for a number outside the table.
  static std::string GetLevelClassName(int n, const std::string& type);

  // For a number outside the table these two do nothing, and never call back.
  void StreamLevel(int n, const std::string& type, Handler<> callback = {});
  void StreamAndGotoLevel(int n, const std::string& type, Handler<> callback = {});
  bool LevelExists(int n, const std::string& type) const;
  void GotoLevel(int n, const std::string& type);
  CustomFunctions& CreateLevelByClass(const std::string& className);
  void RemoveLevel();
  // Starts the current level afresh.
  void ResetLevel();

  void NextLevelTransition();
  void NextLevel() { ChangeLevel(1); }
  void PreviousLevel() { ChangeLevel(-1); }
  void ChangeLevel(int step) { StreamAndGotoLevel(currentLevelInt + step, currentLevelType); }
  void Clear() { currentLevelInt = 0; }
  void Update();

  bool IsInterludeShowing() const { return currentLevel && currentLevelRef == kInterludeClass; }
  bool IsGardenRunning() const { return currentLevel && currentLevelRef != kInterludeClass; }
  // In the current level.
  bool IsPopupOpen() const;

  // Save keys, for the type in force: a level's snapshot, the level to resume, the highest reached.
  std::string GetLevelString(int n) const { return "level" + std::to_string(n) + KeySuffix(); }
  std::string GetCurrentLevelString() const { return "currentLevel" + KeySuffix(); }
  std::string GetCompletedLevelsString() const { return "completedLevels" + KeySuffix(); }

  Handle<CustomFunctions> currentLevel;
  std::string currentLevelRef;  // its class
  int currentLevelInt = 0;      // the interlude keeps the number of the garden before it
  std::string currentLevelType = kBaseType;

 private:
  std::string KeySuffix() const;

  MeScope<LevelController> scope_{this};
};

}  // namespace game
