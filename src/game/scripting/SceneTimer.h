// One pending timer of a scene.
#pragma once

#include <memory>

#include "game/scripting/Registration.h"

namespace game {

struct SceneTimer {
  double start = 0;  // the clock when it was made, in milliseconds
  double end = 0;    // how long after that it is due; pauses lengthen it
  platform::Handler<> callback;
  bool activeInPopup = false;    // it was made under a popup, so popups do not pause it
  RegistrationPtr registration;  // none for a bare AddTimer
};

// Empty once the timer has fired or has been removed.
using TimerRef = std::weak_ptr<SceneTimer>;

}  // namespace game
