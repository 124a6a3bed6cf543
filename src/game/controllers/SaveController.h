// Level snapshots.
#pragma once

namespace game {

class SaveController {
 public:
  static inline bool doSave = true;

  // This edition keeps developer snapshots only, so an ordinary request writes nothing.
  static void SaveQueued() {}
  static void ClearLevelSave();
};

}  // namespace game
