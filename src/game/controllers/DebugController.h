// The developer tools, which exist only in developer mode: the overlay and the keys.
// docs/developer.md lists them.
#pragma once

#include <string>

#include "game/Platform.h"
#include "game/tools/MeScope.h"

namespace game {

class DeveloperOverlay;

class DebugController : public Object {
 public:
  static inline DebugController* me = nullptr;

  DebugController();

  void SetTextStep(std::string text);
  void SetTextDescription(std::string text);
  void ToggleVisiblity();

 private:
  void KeyDown(platform::KeyCode key);
  void KeyUp(platform::KeyCode key);
  void ToggleNextSecret();

  MeScope<DebugController> scope_{this};
  Handle<DeveloperOverlay> overlay_;
  bool ctrlDown_ = false;
  int currentSecret_ = 0;
};

}  // namespace game
