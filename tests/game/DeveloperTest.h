// The real game in developer mode.
#pragma once

#include "game/GameTest.h"

namespace game {

class DeveloperTest : public GameTest {
 protected:
  DeveloperTest() { std::filesystem::create_directories(SaveFolder() + "debug"); }

  std::string SaveFolder() const { return std::filesystem::path(SaveFile()).remove_filename(); }

  void Enter(int garden) {
    const std::string n = std::to_string(garden);
    Play("key " + n + "\nuntil garden " + n);
  }
  // From a fresh start of the program.
  void LaunchInto(int garden, const walk::Options& options = {}) {
    Launch(options);
    Play("until title");
    Enter(garden);
  }

  // For the next frame, which takes all its keys before anything else moves.
  void HoldKey(platform::KeyCode key) {
    game->Device().Inject({.kind = platform::InputEvent::Kind::kKeyDown, .key = key});
  }
  void LiftKey(platform::KeyCode key) {
    game->Device().Inject({.kind = platform::InputEvent::Kind::kKeyUp, .key = key});
  }

  // Where K saves and L loads.
  static std::string SlotOf(int garden) { return "level" + std::to_string(garden) + "Orvel_debug"; }
};

}  // namespace game
