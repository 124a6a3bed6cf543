// The view that the menu opens on: the five gardens, of which those reached can be entered.
#pragma once

#include <vector>

#include "game/elements/menu/MenuView.h"

namespace game {

class ResetControls;

class LevelsView : public MenuView {
 public:
  explicit LevelsView(MenuContent& panel);

  void OnOpen();
  void UpdateLevels();

 private:
  Clip& CreateLevelButton(int number);
  void EnterGarden(int number);

  std::vector<Handle<Clip>> icons_;
  Handle<ResetControls> resets_;
};

}  // namespace game
