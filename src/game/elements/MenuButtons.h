// The settings button, and the two bars of icons that fly in when it opens the menu: the five views
// along the top, and sound, full screen and exit along the bottom.
#pragma once

#include <string>
#include <vector>

#include "game/CustomFunctions.h"
#include "game/tools/MeScope.h"

namespace game {

class MenuContent;

class MenuButtons : public CustomFunctions {
 public:
  static inline MenuButtons* me = nullptr;
  // Of the settings button and the icons, within the scene.
  static constexpr double buttonScale = 0.75;
  // Of the whole scene, to the screen's pixels, on the touch build.
  static constexpr double staticScaleTablet = 3;
  static constexpr double staticScalePhone = 2.75;

  MenuButtons();
  void Start() override;

  // Open and close the menu.
  void TweenIn();
  void TweenOut();
  // Answers the exit prompt, closes the menu's popup or the menu, or else asks about exiting.
  void NotifyEscPressed();

  // Dims the icons of the views; the second then lights one.
  void resetButtons();
  void resetButtonsAndSetButtonState(const std::string& view);
  // The settings button with all its icons. Node::SetVisible is for the scene as a whole.
  void SetVisible(bool visible) { settingsMc_.SetVisible(visible); }

  // Whether a screen point lies on the settings button, even while that is hidden.
  bool IsPositionOnMe(Point point) const { return settingsButton->GlobalBounds().Contains(point); }
  // The screen y of the settings button's lower edge.
  double GetBottomButton() const;

  Handle<Clip> settingsButton;
  Handle<MenuContent> menuContent;
  bool menuOpen = false;

 private:
  struct Icon {
    Handle<Clip> clip;
    double origY = 0;  // where it rests while the menu is open
  };

  Clip& AddButton(std::string_view symbol);
  // Here every click stays registered and has feedback.
  void OnClick(Clip& button, Handler<> handler);
  void AddSettingsButton();
  void AddViewIcons();
  void AddSoundToggle();
  void AddFullScreenToggle();
  void AddExitButton();
  void ToggleMenu();

  void LayOut();
  void LayOutBar(std::vector<Icon>& bar, Point screenCenter);
  double HiddenY(const std::vector<Icon>& bar) const;
  double DelayOf(const std::vector<Icon>& bar, size_t index) const;
  void FlyIn(const std::vector<Icon>& bar, double lead);
  void FlyOut(const std::vector<Icon>& bar);

  MeScope<MenuButtons> scope_{this};
  const double staticScale_;       // of the whole scene, to the screen's pixels
  const double iconMargeBetween_;  // in the scene's units
  const double iconMargeSides_;    // in pixels
  Container& settingsMc_;
  std::vector<Icon> topButtons_;  // both from left to right
  std::vector<Icon> bottomButtons_;
  Handle<Clip> exitButton_;
};

}  // namespace game
