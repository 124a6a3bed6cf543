// The title scene.
#pragma once

#include "game/CustomFunctions.h"

namespace game {

class IntroOrvel : public CustomFunctions {
 public:
  IntroOrvel() : CustomFunctions("IntroOrvelMC") { isMenu = true; }
};

}  // namespace game
