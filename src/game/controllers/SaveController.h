// Level snapshots: when they are taken and restored, and under which keys. The work is in
// game/snapshot. This edition keeps developer snapshots only, so ordinary requests write nothing.
#pragma once

#include <string>

#include "game/Platform.h"
#include "game/snapshot/HandlerTracker.h"
#include "game/tools/MeScope.h"

namespace game {

class CustomFunctions;

class SaveController : public Object {
 public:
  static inline SaveController* me = nullptr;
  static inline bool doSave = true;
  static inline std::string loadAddon;  // follows the level's key while a developer load runs

  SaveController();

  // The developer's snapshots of the current garden. A load makes the garden again.
  static void SaveGame2(const std::string& slot = "");
  static void LoadGame2(const std::string& slot = "");

  // The ordinary snapshot.
  static void SaveCurrentLevel();
  static void SaveLevel(int n);
  static void SaveQueued();  // at the level's next update
  static void ClearLevelSave();
  static bool HasLevelSave(int n);
  static bool HasCurrentLevelSave();
  static void LoadLevel(int n);

  // Nothing is saved behind a popup. A file name asks for a copy in the save folder.
  static void SaveGame(const std::string& key = "save", const std::string& fileName = "");
  // Into the current level, which has entered but not started.
  static void LoadGame(const std::string& key = "save");

 private:
  static bool AwaitsRestore(const CustomFunctions& scene);
  static void ReportLoadProblem(CustomFunctions& level);
  static void AbandonRestore(CustomFunctions& level);

  MeScope<SaveController> scope_{this};
  HandlerTracker tracker_;
};

}  // namespace game
