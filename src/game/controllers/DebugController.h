// The developer tools, which exist only in developer mode.
#pragma once

#include <string>

#include "game/controllers/GraphicsController.h"
#include "game/tools/MeScope.h"

namespace game {

class DebugController : public Object {
 public:
  static inline DebugController* me = nullptr;

  void SetTextStep(std::string text) { step_ = std::move(text); }
  void SetTextDescription(std::string text) { description_ = std::move(text); }
  void ToggleVisiblity() {
    GraphicsController::debug->SetVisible(!GraphicsController::debug->IsVisible());
  }

 private:
  MeScope<DebugController> scope_{this};
  std::string step_;
  std::string description_;
};

}  // namespace game
