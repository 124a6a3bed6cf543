/*
 * Walks a one-footed gait over three steps, once with the foot lifting at 0 and once at 0.5, and
 * follows the foot's place on the ground. The track must shift the foot in mid-walk, vanish at
 * both ends, and never make a standing foot slide.
 */
#include <gtest/gtest.h>

#include "pack/rig/Cycle.h"

namespace pack {
namespace {

TEST(GaitTest, AFootOnItsOwnTrackMovesOnlyInTheAirAndEndsInItsStand) {
  constexpr int kFoot = 3, kSteps = 3, kSamples = 300;
  constexpr double kStride = 100, kTrack = 11;
  for (const double leaves : {0.0, 0.5}) {
    Gait gait{.feet = {{kFoot, leaves}}, .lift = 10};
    const Gait untracked = gait;
    gait.track[kFoot] = kTrack;
    // The pose holds offsets from the moving figure, so the distance travelled is added to get a
    // place on the ground.
    const auto footAt = [&](const Gait& walk, double done) {
      const Pose pose = walk.Feet(done, kSteps, {kStride, 0});
      return Point{done * kStride + pose.Number(kFoot, Pose::Channel::kStepX),
                   pose.Number(kFoot, Pose::Channel::kStepY)};
    };

    EXPECT_NEAR(footAt(gait, 0).x, 0, 1e-6);
    EXPECT_NEAR(footAt(gait, 1.45).x - footAt(untracked, 1.45).x, kTrack, 1e-6);
    EXPECT_NEAR(footAt(gait, kSteps).x, kSteps * kStride, 1e-6);
    for (int sample = 0; sample < kSamples; ++sample) {
      const Point before = footAt(gait, double(sample) * kSteps / kSamples);
      const Point after = footAt(gait, double(sample + 1) * kSteps / kSamples);
      // Height 0 at both samples means the foot stood between them.
      if (before.y == 0 && after.y == 0) {
        EXPECT_NEAR(before.x, after.x, 1e-6) << "sample " << sample;
      }
    }
  }
}

}  // namespace
}  // namespace pack
