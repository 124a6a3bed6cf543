// The root of the touch build: takes the whole screen, then adds the touch host.
#pragma once

#include "game/Platform.h"

namespace game {

class MainAirAndroid : public Container {
 public:
  MainAirAndroid();
};

}  // namespace game
