// A button for each language, labelled in that language.
#pragma once

#include <map>
#include <string>

#include "game/elements/menu/MenuView.h"

namespace game {

struct Language;

class LanguageView : public MenuView {
 public:
  explicit LanguageView(MenuContent& panel);

  // Switches every text of the game and saves the choice. A code without a button does nothing.
  void SelectLanguageButton(const std::string& languageShort);

 private:
  Clip& CreateLanguageButton(const Language& language);

  std::map<std::string, Handle<Shape>> bgSelected_;  // by code
};

}  // namespace game
