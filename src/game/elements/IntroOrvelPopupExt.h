// The story and a first hint, told on the first play. Its continue button is the way out.
#pragma once

#include "game/elements/Popup.h"

namespace game {

class IntroOrvelPopupExt : public Popup {
 public:
  IntroOrvelPopupExt() : Popup("IntroOrvelPopup") {}

  void onOpenCallbackUser() override;
};

}  // namespace game
