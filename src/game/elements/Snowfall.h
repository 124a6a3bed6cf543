// Snow that drifts down over a scene, a step in each of the scene's updates.
#pragma once

#include <vector>

#include "game/Platform.h"

namespace game {

class Snowfall : public Clip {
 public:
  Snowfall();

  // Adds flakes, which set off one after the other.
  void Start(unsigned count);
  void Clear();
  void Step();

 private:
  class Flake;

  std::vector<Flake*> moving_;
};

}  // namespace game
