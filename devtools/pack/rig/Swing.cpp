#include "pack/rig/Swing.h"

#include <algorithm>
#include <cmath>

#include "platform/timeline/Skeleton.h"

namespace pack {
namespace {

constexpr double kStiffness = 0.2;
constexpr double kDamping = 0.36;
constexpr double kInertia = 0.6;
constexpr double kHardestPush = 8;  // units a frame, each frame
constexpr double kCut = 70;         // a move this long in one frame is a cut, not a motion
constexpr double kWidestSwing = 28;
constexpr double kSettlingFrames = 6;
constexpr double kShortestBone = 20;

// The tip of a bone, tied by a spring to where it should be.
class Spring {
 public:
  void Rest(Point tip) {
    tip_ = tip;
    speed_ = lag_ = lagSpeed_ = {};
  }

  // How far the tip trails.
  Point Follow(Point tip) {
    if ((tip - tip_).Length() > kCut) Rest(tip);
    const Point speed = tip - tip_;
    Point push = speed - speed_;
    push = push * (kHardestPush / std::max(push.Length(), kHardestPush));
    lagSpeed_ = lagSpeed_ - lag_ * kStiffness - lagSpeed_ * kDamping - push * kInertia;
    lag_ = lag_ + lagSpeed_;
    tip_ = tip;
    speed_ = speed;
    return lag_;
  }

 private:
  Point tip_, speed_, lag_, lagSpeed_;
};

// The last bone of a chain carries on the way that it came.
Point TipOf(const Figure& figure, int bone) {
  const Point pivot = figure.Pivot(bone);
  return figure.bones[bone].tip.value_or(pivot * 2 - figure.Pivot(figure.frame.bones[bone].parent));
}

double SwingAngle(Point bone, Point lag) {
  const double length = std::max(bone.Length(), kShortestBone);
  const double angle = platform::Degrees((bone.x * lag.y - bone.y * lag.x) / (length * length));
  return kWidestSwing * std::tanh(angle / kWidestSwing);
}

}  // namespace

void AddSwing(const Figure& figure, const std::vector<Matrix>& places, const std::set<int>& rests,
              std::vector<std::vector<platform::BonePose>>& frames) {
  std::vector<Spring> springs(figure.bones.size());
  for (int index = 0; index < std::ssize(frames); ++index) {
    const int frame = index + 1;
    const auto isMirrored = [&places](int at) { return places[at].Determinant() < 0; };
    const bool startsAfresh =
        index == 0 || rests.contains(frame - 1) || isMirrored(index) != isMirrored(index - 1);
    const double strength = std::min(1.0, (*rests.lower_bound(frame) - frame) / kSettlingFrames);
    const platform::Skeleton skeleton(figure.frame, frames[index]);
    for (int bone = 0; bone < std::ssize(figure.bones); ++bone) {
      if (figure.bones[bone].swing == 0) continue;
      const Matrix carried = places[index] * skeleton.Of(bone);
      const Point tip = carried.Apply(TipOf(figure, bone));
      if (startsAfresh) springs[bone].Rest(tip);
      const double angle =
          SwingAngle(tip - carried.Apply(figure.Pivot(bone)), springs[bone].Follow(tip));
      frames[index][bone].turn +=
          float((carried.Determinant() < 0 ? -angle : angle) * strength * figure.bones[bone].swing);
    }
  }
}

}  // namespace pack
