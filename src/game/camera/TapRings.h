// The rings that answer a tap: a hollow one on scenery, a filled one on a hot spot.
#pragma once

#include "game/Platform.h"

namespace game {

class TapRings {
 public:
  // Draws nothing where, or while, a tap means nothing to the garden.
  void CreateRing(Point onScreen, Rgb color, bool object = false);
  void RemoveLast();

 private:
  Handle<Node> lastRing_;
};

}  // namespace game
