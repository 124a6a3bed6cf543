// The developer tools, which exist only in developer mode.
#pragma once

#include "game/controllers/GraphicsController.h"
#include "game/tools/MeScope.h"

namespace game {

class DebugController : public Object {
 public:
  static inline DebugController* me = nullptr;

  void ToggleVisiblity() {
    GraphicsController::debug->SetVisible(!GraphicsController::debug->IsVisible());
  }

 private:
  MeScope<DebugController> scope_{this};
};

}  // namespace game
