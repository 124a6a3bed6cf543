// Tells tablets from phones by the size of the screen.
#pragma once

namespace game {

class DeviceCapabilities {
 public:
  // The least a tablet measures along its shorter and its longer side.
  static constexpr double tabletScreenPortraitWidthMinimumInches = 3.5;
  static constexpr double tabletScreenLandscapeWidthMinimumInches = 5;

  static bool isTablet();
  static double screenInchesX();
  static double screenInchesY();
};

}  // namespace game
