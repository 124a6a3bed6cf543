/*
 * Converts the screen's pixel size to inches through the device's dpi, and answers tablet only
 * when both sides reach their minimum.
 */
#include "game/tools/DeviceCapabilities.h"

#include <algorithm>

#include "game/Platform.h"
#include "platform/Device.h"

namespace game {
namespace {

double Inches(double pixels) { return pixels / TheDevice().Facts().dpi; }

}  // namespace

bool DeviceCapabilities::isTablet() {
  // Sorting the sides first makes the answer independent of rotation: 7.5 by 4 inches gives 4 and
  // 7.5, as 4 by 7.5 does.
  const auto [shorter, longer] = std::minmax({screenInchesX(), screenInchesY()});
  return shorter >= tabletScreenPortraitWidthMinimumInches &&
         longer >= tabletScreenLandscapeWidthMinimumInches;
}

double DeviceCapabilities::screenInchesX() { return Inches(TheDevice().Facts().screen.width); }

double DeviceCapabilities::screenInchesY() { return Inches(TheDevice().Facts().screen.height); }

}  // namespace game
