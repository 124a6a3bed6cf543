// The hidden way into developer mode on a device without a keyboard: ten taps in a row in the
// screen's bottom right corner while the menu is open.
#pragma once

#include "game/Platform.h"

namespace game {

class DeveloperGate : public Object {
 public:
  void Init();

 private:
  void didTap(Point position);

  int debugPressesInCorner_ = 0;
};

}  // namespace game
