/*
 * Sets both display modes before the touch host exists, as the host reads the screen's size when
 * it joins the stage.
 */
#include "game/MainAirAndroid.h"

#include "game/MainAir.h"
#include "platform/Device.h"

namespace game {

MainAirAndroid::MainAirAndroid() {
  TheDevice().EnterImmersiveDisplay();
  TheDevice().SetFullScreen(true);
  Add<MainAir>();
}

}  // namespace game
