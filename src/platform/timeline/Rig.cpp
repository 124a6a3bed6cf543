/*
 * Turns one pose of a figure into meshes for a given moment, back to front. FigureMeshes shifts
 * the time by the performance's offset, Swayed lays the sways over a copy of the pose's bones, and
 * a Skeleton made from the result dresses each look. Blinks and sways follow from that one shifted
 * time, with nothing remembered between calls.
 */
#include "platform/timeline/Rig.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/timeline/Skeleton.h"

namespace platform {
namespace {

// Uneven gaps and one double blink, so that the eye finds no rhythm in them.
constexpr std::array kBlinkMoments{2.3, 6.1, 6.45, 10.9, 13.6};
constexpr double kBlinkPatternSeconds = 17;
constexpr double kBlinkSeconds = 0.13;

// At 23.2 seconds the moment is 6.2, inside the blink from 6.1 to 6.23. The last blink ends at
// 13.73, so none runs across the wrap at 17.
bool IsBlinking(double seconds) {
  const double moment = std::fmod(seconds, kBlinkPatternSeconds);
  return std::ranges::any_of(kBlinkMoments, [moment](double start) {
    return moment >= start && moment < start + kBlinkSeconds;
  });
}

std::vector<BonePose> Swayed(const Rig& rig, const RigPose& pose, double seconds) {
  std::vector<BonePose> bones = pose.bones;
  for (const Rig::Sway& sway : rig.sways) {
    const double angle = 2 * std::numbers::pi * (seconds / sway.seconds + sway.phase);
    const float amount = pose.life * static_cast<float>(std::sin(angle));
    BonePose& bone = bones[sway.bone];
    bone.turn += sway.extreme.turn * amount;
    bone.x += sway.extreme.x * amount;
    bone.y += sway.extreme.y * amount;
    // The amount is negative for half of each cycle, and the lerp then runs past 1 to the other
    // side: an extreme of 1.1 gives 0.9 at -1.
    bone.scaleX *= std::lerp(1.F, sway.extreme.scaleX, amount);
    bone.scaleY *= std::lerp(1.F, sway.extreme.scaleY, amount);
  }
  return bones;
}

}  // namespace

std::vector<Mesh> FigureMeshes(const Performance& performance, int pose, double seconds,
                               double tolerance) {
  const Rig& rig = *performance.rig;
  const RigPose& struck = performance.poses[pose];
  const double age = seconds + performance.lifeOffset;
  const bool blinking = struck.life > 0 && IsBlinking(age);
  const Skeleton skeleton(rig, Swayed(rig, struck, age));

  std::vector<Mesh> meshes;
  for (const int shown : struck.looks) {
    const int blink = rig.looks[shown].blink;
    const Rig::Look& look = rig.looks[blinking && blink != Rig::kNone ? blink : shown];
    const double dye = look.dyed ? struck.dye : 0;
    // A dye of 0.3 gives the plain picture in full with the dyed one over it at alpha 0.3; at 1
    // the plain one is left out. A look without a dyed picture counts as dye 0, so the optional is
    // read only when it is filled.
    if (dye < 1) meshes.push_back(skeleton.Dress(look, look.picture, tolerance));
    if (dye > 0) meshes.emplace_back(skeleton.Dress(look, *look.dyed, tolerance)).alpha = dye;
  }
  return meshes;
}

}  // namespace platform
