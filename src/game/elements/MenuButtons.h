// The settings button, and the two bars of icons that fly in when it opens the menu.
#pragma once

#include <string>

#include "game/CustomFunctions.h"
#include "game/tools/MeScope.h"

namespace game {

class MenuContent;

class MenuButtons : public CustomFunctions {
 public:
  static inline MenuButtons* me = nullptr;

  void Start() override;

  // Open and close the menu.
  void TweenIn();
  void TweenOut();
  void NotifyEscPressed();
  // Lights that view's icon and dims the others.
  void resetButtonsAndSetButtonState(const std::string& view);

  // Whether a screen point lies on the settings button, even while that is hidden.
  bool IsPositionOnMe(Point point) const { return settingsButton->GlobalBounds().Contains(point); }

  Handle<Clip> settingsButton;
  Handle<MenuContent> menuContent;
  bool menuOpen = false;

 private:
  MeScope<MenuButtons> scope_{this};
};

}  // namespace game
