/*
 * Works out the turn, shift and scale of the bones in three passes over one list. FreeBones puts
 * down the numbers that the pose gives directly, SolveLimb bends one limb at a time towards its
 * weighted pulls and its step, and Hang lets loose bones sink back. The order matters, as each
 * pass starts from what the one before left; a limb that reaches for a bone of a later limb aims
 * at where that bone was before its own solving.
 */
#include "pack/rig/Limbs.h"

#include <algorithm>
#include <cmath>

#include "platform/timeline/Skeleton.h"

namespace pack {
namespace {

using platform::BonePose;
using platform::Degrees;
using platform::Skeleton;
using enum Pose::Channel;

constexpr double kMostStretch = 0.08;  // a little give keeps a straight leg's foot on the ground
constexpr double kNoPull = 1e-3;

double AngleOf(Point direction) { return Degrees(std::atan2(direction.y, direction.x)); }
double AngleOf(const Matrix& matrix) { return AngleOf(Point{matrix.a, matrix.b}); }
// Subtracting the image of the origin takes out the shift, so an offset is turned and scaled but
// not moved.
Point Turned(const Matrix& matrix, Point offset) {
  return matrix.Apply(offset) - matrix.Apply(Point{});
}

void TurnTowards(BonePose& bone, double turn, double weight) {
  bone.turn += float(std::remainder(turn - bone.turn, 360) * weight);
}

void Lengthen(BonePose& joint, Point segment, double share) {
  joint.x += float(segment.x * share);
  joint.y += float(segment.y * share);
}

std::vector<BonePose> FreeBones(const Figure& figure, const Pose& pose) {
  std::vector<BonePose> bones(figure.bones.size());
  for (const auto& [place, number] : pose.numbers) {
    BonePose& bone = bones[place.first];
    const std::array channels{&bone.turn, &bone.x, &bone.y, &bone.scaleX, &bone.scaleY};
    const auto channel = static_cast<std::size_t>(place.second);
    // Adding suits the scales too, as they are stored less 1. The two step channels lie beyond
    // this array and are left to SolveLimb.
    if (channel < channels.size()) *channels[channel] += float(number);
  }
  // A mirrored head that was tipped forward still is.
  for (const auto& [bone, isMirrored] : pose.mirrors) {
    if (!isMirrored) continue;
    bones[bone].scaleX *= -1;
    bones[bone].turn *= -1;
  }
  return bones;
}

// Turns the two upper bones so that the end comes to `target`, given in their parent's space.
void Bend(const Figure& figure, const Figure::Limb& limb, Point target, bool forward, double weight,
          std::vector<BonePose>& bones) {
  const auto [top, middle, end] = limb.bones;
  const auto joint = [&](int bone) {
    return figure.Pivot(bone) + Point{bones[bone].x, bones[bone].y};
  };
  const Point upper = joint(middle) - figure.Pivot(top);
  const Point lower = joint(end) - figure.Pivot(middle);
  const Point way = target - joint(top);
  // The opening divides by this distance, so it must not be 0 when the target lies on the top
  // joint.
  const double distance = std::max(way.Length(), 0.01);
  const double stretch =
      std::clamp(distance / (upper.Length() + lower.Length()), 1.0, 1 + kMostStretch);
  const double a = upper.Length() * stretch;
  const double b = lower.Length() * stretch;
  // The law of cosines gives the angle between the way and a segment. With both segments 30 long
  // and the target 30 away it is 60 at either end, so the middle joint bends by 120. For 63 away
  // both stretch to 31.5 and the limb is straight; the clamp covers targets out of reach.
  const auto opening = [distance](double near, double far) {
    const double cosine = (near * near + distance * distance - far * far) / (2 * near * distance);
    return Degrees(std::acos(std::clamp(cosine, -1.0, 1.0)));
  };
  const double side = forward ? 1 : -1;
  const double topTurn = AngleOf(way) - side * opening(a, b) - AngleOf(upper);
  // The middle bone is carried round by the top one, so that turn is taken off again.
  const double middleTurn = AngleOf(way) + side * opening(b, a) - AngleOf(lower) - topTurn;
  TurnTowards(bones[top], topTurn, weight);
  TurnTowards(bones[middle], middleTurn, weight);
  Lengthen(bones[middle], upper, (stretch - 1) * weight);
  Lengthen(bones[end], lower, (stretch - 1) * weight);
}

void SolveLimb(const Figure& figure, const Pose& pose, int index, std::vector<BonePose>& bones) {
  const std::map<int, Pose::Pull>& pulls = pose.reaches.at(index).pulls;
  const Figure::Limb& limb = figure.limbs[index];
  const auto [top, middle, end] = limb.bones;
  const Point step{pose.Number(end, kStepX), pose.Number(end, kStepY)};
  const bool steps = step.Length() > kNoPull;
  if (pulls.empty() && !steps) return;
  const Skeleton skeleton(figure.frame, bones);
  const Matrix& root = skeleton.Of(Figure::kRoot);

  double weight = 0;
  Point sum;
  for (const auto& [bone, pull] : pulls) {
    weight += pull.weight;
    // The offset already contains its weight and must not be multiplied again.
    sum = sum + skeleton.Of(bone).Apply(figure.Pivot(bone)) * pull.weight +
          Turned(skeleton.Of(bone), pull.weightedOffset);
  }
  if (steps && !limb.isPlanted && weight < 1) {
    // A free hand steps from wherever its bones have brought it.
    sum = sum + skeleton.Of(end).Apply(figure.Pivot(end)) * (1 - weight);
    weight = 1;
  }
  if (weight < kNoPull) return;
  // Dividing gives the average point, so a lone pull of 0.3 still aims at its full target; Bend
  // then goes only 0.3 of the way there. The step follows the turn of the root.
  const Point target = sum * (1 / weight) + Turned(root, step);
  const Matrix& parent = skeleton.Of(figure.frame.bones[top].parent);
  Bend(figure, limb, parent.Inverse().Apply(target), pose.bendsForward.at(index),
       std::min(weight, 1.0), bones);

  // Keeps the foot as level as the root by undoing the turns above it: 20 in the top bone and -50
  // in the middle one give the foot 30 more. A turn that the pose gives the foot itself remains.
  if (const auto grounded = pulls.find(Figure::kRoot); limb.isPlanted && grounded != pulls.end()) {
    const double tilt = AngleOf(parent) - AngleOf(root) + bones[top].turn + bones[middle].turn;
    bones[end].turn -=
        float(std::remainder(tilt, 360) * std::clamp(grounded->second.weight, 0.0, 1.0));
  }
}

// Turns plaits and scarves back towards the way they were drawn, as their weight would.
void Hang(const Figure& figure, std::vector<BonePose>& bones) {
  for (int bone = 0; bone < std::ssize(bones); ++bone) {
    if (figure.bones[bone].hang == 0) continue;
    // Built anew for each hanging bone, since a bone's parent may itself have just been turned
    // here; parents have the lower index. With a parent turned by 30 the sine is 0.5, which takes
    // about 28.6 degrees off at a hang of 1.
    const Matrix parent = Skeleton(figure.frame, bones).Of(figure.frame.bones[bone].parent);
    const Point down = Turned(parent.Inverse(), {0, 1});
    // The sine lets go again when the figure is upside down, where the angle would jump.
    bones[bone].turn -= float(Degrees(down.x / down.Length()) * figure.bones[bone].hang);
  }
}

}  // namespace

std::vector<BonePose> SolveBones(const Figure& figure, const Pose& pose) {
  std::vector<BonePose> bones = FreeBones(figure, pose);
  for (int limb = 0; limb < std::ssize(figure.limbs); ++limb) SolveLimb(figure, pose, limb, bones);
  Hang(figure, bones);
  return bones;
}

}  // namespace pack
