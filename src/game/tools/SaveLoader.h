// The save store: everything that outlives a run of the game, in one map that is written whole.
#pragma once

#include <string>
#include <string_view>

#include "game/Platform.h"
#include "game/tools/MeScope.h"
#include "platform/storage/Value.h"

namespace platform {
struct DeviceFacts;
}

namespace game {

class SaveLoader : public Object {
 public:
  static inline SaveLoader* me = nullptr;
  // True: a file among the user's documents. False: the application's private local store.
  static inline bool SAVE_TO_FILE = true;
  static inline std::string saveName;
  static inline std::string saveFolder;  // both relative to the documents folder
  static inline std::string savePath;

  static void SetSaveName(const std::string& name);
  static void SetSaveToFile(bool toFile) { SAVE_TO_FILE = toFile; }
  // The user's documents folder.
  static std::string getBaseFile();
  // Where the store is kept on such a device.
  static std::string StoreFile(const platform::DeviceFacts& device);

  // Null for a key that was never written. A Value converts to whatever kind its reader wants.
  static const platform::Value& GetData(std::string_view key);
  static bool HasSetData(std::string_view key) { return !GetData(key).IsNull(); }
  static void SetData(const std::string& key, platform::Value value, bool save = true);
  static void Clear();

  // Neither throws. A file that makes no sense is kept under another name, and a failed save is
  // reported on standard error and tried again. Loading clears away what killed copies of the game
  // left unfinished.
  void Load();
  void Save();

 private:
  void RemoveAbandonedDrafts() const;
  void Write();
  void SetUnreadableFileAside();

  MeScope<SaveLoader> scope_{this};
  std::string file_;
  platform::Value::Record data_;
  bool fileIsUnreadable_ = false;  // it must not be overwritten
};

}  // namespace game
