// How to play, and where to turn when stuck: a walkthrough video and the community's chat.
#pragma once

#include "game/elements/menu/MenuView.h"

namespace game {

class HelpView : public MenuView {
 public:
  explicit HelpView(MenuContent& panel);

 private:
  struct IconButton {
    Handle<TextButton> button;
    Handle<Clip> icon;  // to the left of its face
  };

  IconButton AddIconButton(const std::string& key, std::string_view icon, Handler<> onClick);
  void LayOut();

  TextField& instructions_;
  Container& block_;
  IconButton walkthrough_;
  IconButton chat_;
};

}  // namespace game
