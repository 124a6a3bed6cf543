// The two black strips that slide in while a cut-scene plays.
#pragma once

namespace game {

class CinematicBars {
 public:
  static void Init();
  static void Appear();
  static void Disappear();
};

}  // namespace game
