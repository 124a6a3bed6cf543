#include "pack/rig/Cycle.h"

#include <algorithm>
#include <cmath>

namespace pack {
namespace {

constexpr double kPi = std::numbers::pi;

double Smooth(double t) { return (1 - std::cos(kPi * t)) / 2; }

struct Footing {
  double place = 0;     // along the way, in cycles
  double swing = 0;     // 0 on the ground, else how far through its step
  double underWay = 1;  // 0 in the stand at either end of the walk
};

// A foot comes down where the body will be halfway through its stay there.
Footing FootingOf(double leaves, double contact, double done, std::optional<int> total) {
  const double airborne = 1 - contact;
  const double start = std::floor(done - leaves) + leaves;
  const double landing = start + airborne + contact / 2;
  if (!total) {
    const double swing = std::min(1.0, (done - start) / airborne);
    return {landing - 1 + Smooth(swing), swing < 1 ? swing : 0};
  }
  // The first step starts from the stand and the last one ends in it.
  const double end = *total;
  const auto isTaken = [&](double from) {
    return from + airborne / 2 >= 0 && from + airborne / 2 < end;
  };
  if (!isTaken(start)) return {.place = start < 0 ? 0 : end, .underWay = 0};
  const double from = isTaken(start - 1) ? landing - 1 : 0;
  const double to = isTaken(start + 1) ? landing : end;
  const double off = std::max(0.0, start);
  const double swing = std::min(1.0, (done - off) / (std::min(end, start + airborne) - off));
  return {std::lerp(from, to, Smooth(swing)), swing < 1 ? swing : 0,
          std::lerp(double(isTaken(start - 1)), double(isTaken(start + 1)), Smooth(swing))};
}

}  // namespace

Pose Gait::Feet(double done, std::optional<int> total, Point step) const {
  using enum Pose::Channel;
  Pose pose;
  for (const auto& [foot, leaves] : feet) {
    const Footing footing = FootingOf(leaves, contact, done, total);
    const Point offset = step * (footing.place - done);
    const double shift = track.contains(foot) ? track.at(foot) * footing.underWay : 0;
    const double height = std::sin(kPi * footing.swing);
    pose.numbers[{foot, kStepX}] = offset.x + shift;
    pose.numbers[{foot, kStepY}] = offset.y - lift * height;
    // The toe trails as the foot leaves the ground, and tips up a little before it lands.
    pose.numbers[{foot, kTurn}] = roll * height * (1.5 - 2 * footing.swing);
  }
  return pose;
}

Pose Cycle::At(double done) const {
  const double phase = once ? std::clamp(done, 0.0, 1.0) : done - std::floor(done);
  Pose motion;
  if (!keys.empty()) {
    const auto next = keys.upper_bound(phase);
    const bool wrapsBack = next == keys.begin();
    const bool wrapsOn = next == keys.end();
    const auto& [from, before] = *std::prev(wrapsBack ? keys.end() : next);
    const auto& [to, after] = *(wrapsOn ? keys.begin() : next);
    const double since = phase - from + wrapsBack;
    const double span = to - from + (wrapsBack || wrapsOn);
    motion = span > 0 ? Mix(before, after, Smooth(since / span)) : before;
  }
  for (const Wave& wave : waves) {
    motion.Add(wave.extreme, std::sin(2 * kPi * (wave.times * phase + wave.phase)));
  }
  return motion;
}

}  // namespace pack
