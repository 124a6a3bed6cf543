// A motion that is added to a figure's pose: a loop, a gesture or a gait.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "pack/rig/Pose.h"

namespace pack {

// Where the feet go while a figure covers some distance.
struct Gait {
  std::map<int, double> feet;   // by the limb's end bone: when in the cycle it leaves the ground
  std::map<int, double> track;  // likewise: how far forward of its standing place it treads
  double stride = 0;
  double contact = 0.6;
  double lift = 0;
  double roll = 0;

  // `done` of `total` cycles into a walk that covers `step` with each. The feet start and end
  // together; without a total the walk has no ends.
  Pose Feet(double done, std::optional<int> total, Point step) const;
};

struct Cycle {
  struct Wave {
    Pose extreme;
    double times = 1;
    double phase = 0;
  };

  int frames = 1;
  bool once = false;
  std::optional<Pose> pose;
  std::map<double, Pose> keys;  // by phase, 0 to 1
  std::vector<Wave> waves;
  Gait gait;

  // Its keys and waves when `done` cycles have passed.
  Pose At(double done) const;
};

}  // namespace pack
