// The game's last page, over garden 5: thanks, links, and the only way on, which is to play again.
#pragma once

#include <string>

#include "game/elements/Popup.h"

namespace game {

class TextButton;

class CreditsOutroPopupOrvel : public Popup {
 public:
  CreditsOutroPopupOrvel();
  void onOpenCallbackUser() override;

 private:
  void TranslateTexts();
  void AddButtons();
  TextButton& AddButton(const std::string& key, const char* placeholder, Handler<> onClick);
  void PlayAgain();

  Connection languageRule_;
};

}  // namespace game
