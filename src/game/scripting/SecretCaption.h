// The words under a secret's popup, and with the last secret the button that claims the prize.
#pragma once

#include "game/elements/Popup.h"

namespace game {

// Also makes the popup, which has just been opened, rise to leave room.
void AddSecretCaption(Popup& popup, bool foundAll);

}  // namespace game
