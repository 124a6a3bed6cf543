// One message in a text box, which any click closes.
#pragma once

#include <string>

#include "game/elements/Popup.h"

namespace game {

class AlertPopup : public Popup {
 public:
  AlertPopup();

  void onOpenCallbackUser() override;

  // What the next alert says: a translation key, or any other text.
  inline static std::string message;
};

}  // namespace game
