/*
 * Decides when the running level is captured and when a stored snapshot is replayed into a new
 * one. The constructor hooks the callback bus: steps, closed popups and finished drags queue a
 * save, completion wipes it, and level creation triggers a restore. Saves end in SaveGame and
 * loads in LoadGame, which share `tracker_` between Capture and Replay. `doSave` gates what
 * SaveGame writes, and `loadAddon` redirects lookups to a developer snapshot.
 */
#include "game/controllers/SaveController.h"

#include <array>
#include <ctime>

#include "game/CustomFunctions.h"
#include "game/Main.h"
#include "game/controllers/LevelController.h"
#include "game/elements/MenuButtons.h"
#include "game/snapshot/Capture.h"
#include "game/snapshot/Replay.h"
#include "game/tools/Callback.h"
#include "game/tools/Helper.h"
#include "game/tools/LanguageClass.h"
#include "game/tools/SaveLoader.h"
#include "game/tools/Settings.h"
#include "platform/Device.h"

namespace game {
namespace {

constexpr char kDeveloperMark[] = "_debug";
constexpr std::string_view kAddressMark = "(x)";

LevelController& Levels() { return *LevelController::me; }

std::string CurrentLevelKey() { return Levels().GetLevelString(Levels().currentLevelInt); }

// An empty SPECIAL_BUILD lets every key through. Otherwise only keys that contain `_debug` may be
// saved or looked up, so a plain level key fails and the same key followed by `_debug` and a slot
// passes.
bool EditionAllows(const std::string& key) {
  return std::string_view(Main::SPECIAL_BUILD).empty() || key.find(kDeveloperMark) != key.npos;
}

bool HasSnapshot(const std::string& key) {
  return EditionAllows(key) && SaveLoader::HasSetData(key);
}

std::string SaveFolder() { return SaveLoader::getBaseFile() + "/" + SaveLoader::saveFolder; }

std::string DateAndTime() {
  const std::time_t now = std::time(nullptr);
  std::array<char, 32> text{};
  // The text has 19 characters, so it fits the buffer with its terminator. Dots part the time
  // because Windows file names cannot hold colons.
  std::strftime(text.data(), text.size(), "%d-%m-%Y %H.%M.%S", std::localtime(&now));
  return text.data();
}

std::string LoadProblemMessage() {
  std::string message = LanguageClass::me->GetTranslation("load_problem");
  if (const auto mark = message.find(kAddressMark); mark != message.npos) {
    message.replace(mark, kAddressMark.size(), Settings::me->supportAddress);
  }
  return message;
}

}  // namespace

SaveController::SaveController() {
  Callback::register_(CallbackEvent::preCreatedLevel, *this, [](CustomFunctions& scene) {
    // The flag is held from here to the createdLevel handler, which lowers it just before loading.
    if (AwaitsRestore(scene)) Main::preventNextStepHack = true;
  });
  Callback::register_(CallbackEvent::createdLevel, *this, [](CustomFunctions& scene) {
    doSave = true;
    if (!AwaitsRestore(scene)) return;
    Main::preventNextStepHack = false;
    LoadLevel(scene.levelNum);
  });
  Callback::register_(CallbackEvent::CompletedLevel, *this, [] { ClearLevelSave(); });
  Callback::register_(CallbackEvent::LevelSetStep, *this, [](int step) {
    // Step 0, frame 0 and steps set while a game is loading are left out, the last because they
    // would save a level that is only partly restored.
    if (step > 0 && Levels().currentLevel->frame != 0 && !Main::loadingGame) SaveQueued();
  });
  Callback::register_(CallbackEvent::closedPopup, *this, [](const Popup& popup) {
    if (popup.onCloseCallbackUser && !MenuButtons::me->menuOpen) SaveQueued();
  });
  Callback::register_(CallbackEvent::EndOnDragTo, *this, [] { SaveQueued(); });
}

void SaveController::SaveGame2(const std::string& slot) {
  SaveGame(CurrentLevelKey() + kDeveloperMark + slot);
}

void SaveController::LoadGame2(const std::string& slot) {
  // The suffix must be in place while ResetLevel runs, because the handlers for the new level look
  // for a snapshot under the key plus `loadAddon`. Clearing it afterwards returns later lookups to
  // the ordinary key.
  loadAddon = kDeveloperMark + slot;
  if (Levels().IsGardenRunning() && HasCurrentLevelSave()) Levels().ResetLevel();
  loadAddon.clear();
}

void SaveController::SaveCurrentLevel() { SaveLevel(Levels().currentLevelInt); }

void SaveController::SaveLevel(int n) { SaveGame(Levels().GetLevelString(n)); }

void SaveController::SaveQueued() {
  if (!doSave || !Levels().currentLevel) return;
  Levels().currentLevel->AddExecuteCallback([] { SaveCurrentLevel(); });
}

void SaveController::ClearLevelSave() { SaveLoader::SetData(CurrentLevelKey(), {}); }

bool SaveController::HasLevelSave(int n) {
  return HasSnapshot(Levels().GetLevelString(n) + loadAddon);
}

bool SaveController::HasCurrentLevelSave() { return HasLevelSave(Levels().currentLevelInt); }

void SaveController::LoadLevel(int n) { LoadGame(Levels().GetLevelString(n)); }

void SaveController::SaveGame(const std::string& key, const std::string& fileName) {
  if (!EditionAllows(key) || !doSave) return;
  if (!Levels().IsGardenRunning() || Levels().IsPopupOpen()) return;
  const platform::Value record = Capture(*Levels().currentLevel, me->tracker_).ToValue();
  SaveLoader::SetData(key, record);
  if (!fileName.empty()) Helper::saveToFile(SaveFolder() + fileName + ".sav", record);
  Helper::Trace("SAVED");
}

void SaveController::LoadGame(const std::string& key) {
  if (!HasSnapshot(key + loadAddon)) return;
  CustomFunctions& level = Levels().currentLevel;
  // An exception from parsing or replaying gives up the snapshot, while a replay that only ends
  // incomplete keeps the level as far as it got.
  try {
    const Snapshot snapshot =
        Snapshot::FromValue(SaveLoader::GetData(key + loadAddon), level.savedFields.All());
    const bool isComplete = Replay(level, snapshot, me->tracker_).Run();
    if (!isComplete && !Main::MOBILE) ReportLoadProblem(level);
  } catch (const std::exception& failure) {
    Helper::Trace(std::string("CRASHED ON LOAD: ") + failure.what());
    AbandonRestore(level);
  }
  doSave = true;
}

bool SaveController::AwaitsRestore(const CustomFunctions& scene) {
  return scene.IsCurrentLevel() && Levels().IsGardenRunning() && HasLevelSave(scene.levelNum);
}

void SaveController::ReportLoadProblem(CustomFunctions& level) {
  SaveGame("save", "saveGameError_Level" + std::to_string(level.levelNum) + "_" + DateAndTime());
  CustomFunctions::showMessage(LoadProblemMessage(), [] { TheDevice().ShowFolder(SaveFolder()); });
  level.d("fail");
}

// A garden that is half restored cannot simply start, so it is made again. That waits for its next
// update, since the bus is still announcing this one.
void SaveController::AbandonRestore(CustomFunctions& level) {
  // The level's ordinary snapshot goes first, or the level made by ResetLevel would find it again
  // and fail the same way.
  ClearLevelSave();
  level.listenToEvents = false;
  level.AddExecuteCallback([] { Levels().ResetLevel(); });
}

}  // namespace game
