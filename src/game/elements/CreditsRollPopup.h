// The credits: a sheet that scrolls up the screen, faster while the pointer is held, and closes
// itself when it has passed. Only in the menu can the player close it sooner.
#pragma once

#include "game/elements/Popup.h"

namespace game {

class CreditsRollPopup : public Popup {
 public:
  static constexpr char kClassName[] = "CreditsRollPopup";

  CreditsRollPopup();
  void onOpenCallbackUser() override;

 private:
  void StartRolling(bool inMenu);
  void setCloseButtonPos();
  void mouseDown(const PointerEvent& press);
  void mouseUp();
  void scrollUpdate();
  void FadeAway();

  Instance<Clip> credits{this, "credits"};
  Object rolling_;  // owns the listeners that end when it closes
  double scrollSpeed_;
};

}  // namespace game
