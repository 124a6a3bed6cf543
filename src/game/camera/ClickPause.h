// Keeps a pan or a pinch from ending in a click on a hot spot. It gives back only what it took:
// once a lock, a drag task or a scene change has set the click flag, the flag is theirs.
#pragma once

#include "game/Platform.h"

namespace game {

class ClickPause : public Object {
 public:
  ClickPause();

  void Begin();
  // Soon enough for the next tap, but after the click that the lifted finger makes.
  void EndSoon();

 private:
  bool hasPannedOrZoomed_ = false;  // and so took the clicks, which are still to come back
  platform::Timer ending_;
};

}  // namespace game
