// The story behind the game, links to its makers, and the way to the credits.
#pragma once

#include "game/elements/menu/MenuView.h"

namespace game {

class InfoView : public MenuView {
 public:
  explicit InfoView(MenuContent& panel);

 private:
  TextButton& AddButtonAt(const std::string& key, double top);
};

}  // namespace game
