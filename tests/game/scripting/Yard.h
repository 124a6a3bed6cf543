// A fixture that starts the game and makes the test yard its first garden, for a test to script.
#pragma once

#include <gmock/gmock.h>

#include "game/CustomFunctions.h"
#include "game/controllers/LevelController.h"
#include "game/tools/Callback.h"
#include "platform/packages/PackageFile.h"
#include "platform/timeline/ClassSpace.h"
#include "walk/Player.h"
#include "walk/Script.h"

namespace game {

class Yard : public testing::Test {
 protected:
  static constexpr Point kBell{150, 150};
  static constexpr Point kNowhere{100, 780};

  explicit Yard(const walk::Options& options = {}) : game(options) {
    Play("until title\nwait 1.2");
    Classes().AddPackage("yard", platform::ReadPackage(LUMVALE_YARD_PACKAGE));
    EnterYard();
  }

  void EnterYard() {
    LevelController::me->currentLevelInt = 1;
    scene = LevelController::me->CreateLevelByClass("YardMC");
    game.Wait(0.1);
  }
  void Play(const std::string& lines) { walk::PlayText(player, lines); }

  Clip& ClipNamed(std::string_view name) { return scene->Get<Clip>(name); }
  Button& Bell() { return scene->Get<Button>("bell"); }
  Button& Door() { return scene->Get<Button>("door"); }

  // A handler that notes a word, and the words noted since the last asking.
  Handler<> Note(const std::string& word) {
    return [this, word] { notes_ += (notes_.empty() ? "" : " ") + word; };
  }
  std::string Noted() { return std::exchange(notes_, {}); }

  walk::Playthrough game;
  walk::Player player{game};
  Handle<CustomFunctions> scene;
  Object listener;

 private:
  std::string notes_;
};

}  // namespace game
