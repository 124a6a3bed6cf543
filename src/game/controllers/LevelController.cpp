/*
 * Turns a level's number and type into a class name, streams the package of that name if the class
 * is not there yet, and swaps the scenes. CreateLevelByClass removes the old level before it makes
 * the new one, so listeners hear preDestroyedLevel, destroyedLevel, preCreatedLevel and
 * createdLevel in that order. The number and type must be set before it runs, since the scene
 * takes its number from here.
 */
#include "game/controllers/LevelController.h"

#include "game/CustomFunctions.h"
#include "game/Main.h"
#include "game/controllers/GraphicsController.h"
#include "game/controllers/SoundController.h"
#include "game/tools/Callback.h"
#include "game/tools/Helper.h"
#include "game/tools/PemboHelper.h"
#include "game/tools/Streamer.h"
#include "platform/timeline/ClassSpace.h"

namespace game {

std::string LevelController::GetLevelClassName(int n, const std::string& type) {
  const bool isOrvel = type == kOrvelType;
  // The cast gives both branches one type, as the two tables differ in length. Base level 5 takes
  // order[4], which is 9, and becomes "levelLogic.base.Level9"; Orvel level 2 becomes
  // "levelLogic.orvel.Level2Orvel".
  const auto order = isOrvel ? std::span<const int>(levelOrderOrvel) : levelOrderBase;
  if (n < 1 || n > std::ssize(order)) return "";
  return "levelLogic." + type + ".Level" + std::to_string(order[n - 1]) + (isOrvel ? "Orvel" : "");
}

void LevelController::StreamLevel(int n, const std::string& type, Handler<> callback) {
  const std::string className = GetLevelClassName(n, type);
  if (!className.empty()) Streamer::StreamPackage(className, std::move(callback));
}

void LevelController::StreamAndGotoLevel(int n, const std::string& type, Handler<> callback) {
  // Captures copies, because the package may arrive long after the call, and callers pass
  // currentLevelType itself, which GotoLevel assigns to.
  const auto enter = [this, n, type, callback] {
    GotoLevel(n, type);
    if (callback) callback();
  };
  // A class already there is entered before this returns; otherwise the level changes later, a
  // frame after its package has come.
  if (LevelExists(n, type)) return enter();
  StreamLevel(n, type, [this, enter] { OnNextFrame(*this, enter); });
}

bool LevelController::LevelExists(int n, const std::string& type) const {
  return Classes().HasClass(GetLevelClassName(n, type));
}

void LevelController::GotoLevel(int n, const std::string& type) {
  if (!LevelExists(n, type)) {
    if (currentLevel) currentLevel->d("Level" + std::to_string(n) + " does not exist");
    return;
  }
  Callback::execute(CallbackEvent::preGotoLevel, n);
  currentLevelInt = n;
  currentLevelType = type;
  CreateLevelByClass(GetLevelClassName(n, type));
}

CustomFunctions& LevelController::CreateLevelByClass(const std::string& className) {
  RemoveLevel();
  // RemoveLevel leaves this name alone, which ResetLevel relies on: it passes this very string in.
  currentLevelRef = className;
  Streamer::ChangeScene(className);
  auto& scene = Classes().Create<CustomFunctions>(className);
  currentLevel = scene;
  LevelFunctions::levelMe = scene;
  scene.levelNum = currentLevelInt;

  Callback::execute(CallbackEvent::preCreatedLevel, scene);
  GraphicsController::level->AddChild(scene);
  Callback::execute(CallbackEvent::createdLevel, scene);
  return scene;
}

bool LevelController::IsPopupOpen() const { return currentLevel && currentLevel->IsPopupOpen(); }

void LevelController::RemoveLevel() {
  if (!currentLevel) return;
  CustomFunctions& scene = currentLevel;
  Callback::execute(CallbackEvent::preDestroyedLevel, scene);
  PemboHelper::CleanUp(scene);
  scene.listenToEvents = false;
  scene.RemoveFromParent();
  // Cleared before destroyedLevel goes out, so its listeners can tell that no level is left.
  currentLevel = nullptr;
  Callback::execute(CallbackEvent::destroyedLevel);
}

void LevelController::ResetLevel() {
  if (!currentLevel) return;
  SoundController::StopAllSounds();
  CreateLevelByClass(currentLevelRef);
}

void LevelController::NextLevelTransition() {
  if (!Main::TRANSITIONS) return NextLevel();
  CreateLevelByClass(kInterludeClass);
}

void LevelController::Update() {
  if (currentLevel) currentLevel->Update();
  Callback::execute(CallbackEvent::AdvancedFrame);
}

std::string LevelController::KeySuffix() const {
  return currentLevelType == kBaseType ? "" : Helper::FirstLetterUpperCase(currentLevelType);
}

}  // namespace game
