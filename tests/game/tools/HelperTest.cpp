#include "game/tools/Helper.h"

#include <gtest/gtest.h>

#include "game/tools/DeviceCapabilities.h"
#include "platform/headless/HeadlessDevice.h"

namespace game {
namespace {

TEST(Helper, AnglesTakeTheShortWayRound) {
  const double cases[][3] = {
      {10, 350, 20}, {350, 10, -20}, {190, 10, -180}, {10, 190, 180}, {730, 0, 10}};
  for (const auto& [a0, a1, difference] : cases) {
    EXPECT_EQ(Helper::angleDifference(a0, a1), difference);
  }
  const Point back = Helper::getEndPoint(Helper::directionPoints({3, 4}, {}), 5);
  EXPECT_LT(Helper::distancePoints(back, {-3, -4}), 1e-9);
}

TEST(Helper, RangesAreLimitedOnlyWhenAsked) {
  EXPECT_EQ(Helper::range(0, 10, 10, 0, 20), -10);
  EXPECT_EQ(Helper::range(0, 10, 10, 0, 20, true), 0);
  EXPECT_EQ(Helper::range(0, 10, 10, 0, -10, true), 10);
}

// Paths and frame ids in a snapshot are read this way, so a text that is only partly a number, or
// one too large, must not pass for one.
TEST(Helper, OnlyAWholeNumberThatFitsIsANumber) {
  const std::pair<const char*, int> cases[] = {
      {"12", 12}, {"0", 0}, {"", -1}, {"12a", -1}, {"a12", -1}, {" 12", -1}, {"99999999999", -1}};
  for (const auto& [text, expected] : cases) {
    int number = 0;
    EXPECT_EQ(Helper::IsNumber(text, number) ? number : -1, expected) << '"' << text << '"';
  }
}

TEST(DeviceCapabilities, ATabletIsLargeEnoughBothWays) {
  const std::pair<platform::Size, bool> cases[] = {
      {{350, 500}, true}, {{800, 500}, true}, {{350, 490}, false}, {{900, 340}, false}};
  for (const auto& [size, isTablet] : cases) {
    platform::HeadlessDevice device({.size = size, .dpi = 100});
    const platform::Runtime runtime(device);
    EXPECT_EQ(DeviceCapabilities::isTablet(), isTablet) << size.width << 'x' << size.height;
  }
}

}  // namespace
}  // namespace game
