/*
 * Holds the saved game as one map in memory and writes all of it at each save. The static names
 * and SAVE_TO_FILE decide the path, but Load is what fixes it in file_, so they must be set before
 * Load and a later change has no effect until the next one. The static accessors work on `me` and
 * need a live instance. A file that could not be read raises a flag, and every write first moves
 * such a file out of the way.
 */
#include "game/tools/SaveLoader.h"

#include <filesystem>
#include <iostream>
#include <stdexcept>

#include "game/tools/Helper.h"
#include "platform/Device.h"
#include "platform/storage/Files.h"

namespace game {
namespace {

using platform::Value;

constexpr double kRetrySeconds[] = {1, 2};

// For file work whose failure changes nothing for the player.
template <class F>
void Attempt(F work) {
  try {
    work();
  } catch (const std::exception& failure) {
    Helper::Trace(failure.what());
  }
}

Value::Record StoreOf(const Value& stored) {
  // Throwing here makes Load treat a file that decodes to something other than a record like one
  // that cannot be decoded.
  if (!stored.If<Value::Record>()) throw std::runtime_error("it holds no saved game");
  return stored.Members();
}

}  // namespace

void SaveLoader::SetSaveName(const std::string& name) {
  saveName = name;
  saveFolder = "Quarnel/" + name + "/";
  savePath = saveFolder + "saveGame.sav";
}

std::string SaveLoader::getBaseFile() { return TheDevice().Facts().documentsFolder; }

std::string SaveLoader::StoreFile(const platform::DeviceFacts& device) {
  if (SAVE_TO_FILE) {
    const std::string& basePath = device.documentsFolder;
    return basePath + "/" + savePath;
  }
  std::string name = saveName;
  // The private store's file is named without spaces: "My Game" is kept as "MyGame.sav".
  std::erase(name, ' ');
  return device.storageFolder + "/" + name + ".sav";
}

const Value& SaveLoader::GetData(std::string_view key) {
  static const Value kAbsent;
  const auto found = me->data_.find(key);
  return found == me->data_.end() ? kAbsent : found->second;
}

// With `save` false the change stays in memory until some later save, which lets several changes
// share one write.
void SaveLoader::SetData(const std::string& key, Value value, bool save) {
  me->data_[key] = std::move(value);
  if (save) me->Save();
}

void SaveLoader::Clear() {
  me->data_.clear();
  Attempt([] {
    // An unreadable file is renamed first, so the removal that follows does not destroy it. If the
    // renaming throws, the removal is skipped as well.
    me->SetUnreadableFileAside();
    platform::RemoveFile(me->file_);
    me->Load();
  });
}

void SaveLoader::Load() {
  file_ = StoreFile(TheDevice().Facts());
  data_.clear();
  RemoveAbandonedDrafts();
  try {
    if (const auto stored = Helper::loadFromFile(file_)) {
      data_ = StoreOf(*stored);
    } else if (SAVE_TO_FILE) {
      Attempt([this] { platform::ReplaceFile(file_, {}); });
    }
  } catch (const std::exception& failure) {
    std::cerr << "Cannot read " << file_ << ": " << failure.what() << '\n';
    // The flag goes up before the attempt. If the renaming fails, it stays up, and Write tries
    // again before it touches the file.
    fileIsUnreadable_ = true;
    Attempt([this] { SetUnreadableFileAside(); });
  }
}

void SaveLoader::Save() {
  try {
    Write();
  } catch (const std::exception& failure) {
    std::cerr << "Cannot save the game: " << failure.what() << '\n';
    // Both timers start now, so the tries come 1 and 2 seconds after the failure, and the second
    // runs even if the first succeeded. Each writes the data as it is by then.
    for (const double seconds : kRetrySeconds) {
      Helper::SetTimer(*this, seconds, [this] { Attempt([this] { Write(); }); });
    }
  }
}

// A copy of the game that was killed while it saved leaves its draft beside the store.
void SaveLoader::RemoveAbandonedDrafts() const {
  try {
    for (const std::system_error& kept : platform::RemoveAbandonedDrafts(file_)) {
      std::cerr << "Cannot clear away an unfinished save: " << kept.what() << '\n';
    }
  } catch (const std::exception& failure) {
    std::cerr << "Cannot look for unfinished saves: " << failure.what() << '\n';
  }
}

void SaveLoader::Write() {
  SetUnreadableFileAside();
  Helper::saveToFile(file_, data_);
}

void SaveLoader::SetUnreadableFileAside() {
  if (fileIsUnreadable_ && std::filesystem::exists(file_)) {
    std::string aside = file_ + ".unreadable";
    // Earlier files set aside are kept: the names run ".unreadable", ".unreadable2",
    // ".unreadable3" until one is free.
    for (int n = 2; std::filesystem::exists(aside); ++n) {
      aside = file_ + ".unreadable" + std::to_string(n);
    }
    std::filesystem::rename(file_, aside);
  }
  // A rename that throws never gets here, so the flag drops only once nothing unreadable is left
  // at file_.
  fileIsUnreadable_ = false;
}

}  // namespace game
