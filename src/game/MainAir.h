// The touch host: sets the touch configuration up around the game root, and follows the
// application's life cycle.
#pragma once

#include <optional>

#include "game/Platform.h"
#include "game/controllers/MobileController.h"
#include "game/controllers/ScreenController.h"
#include "game/tools/MeScope.h"

namespace game {

class MainAir : public Container {
 public:
  static inline MainAir* me = nullptr;

  MainAir();

  // False, without asking, where the store has no review service.
  bool TryRatingRequest();

 private:
  void added();
  void InitedMain();
  void SetUpReviews();
  void clickAnywhere(const PointerEvent& click);
  void onAppActivated();
  void onAppDeactivated();

  MeScope<MainAir> scope_{this};
  std::optional<MobileController> adapter_;
  std::optional<ScreenController> camera_;
  Connection outroWatch_;
};

}  // namespace game
