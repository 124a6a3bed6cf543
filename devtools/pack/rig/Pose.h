// A pose as its author wrote it: only what departs from the drawing. Poses are merged, blended and
// added up before the limbs are worked out, so feet stay planted all the way through a change.
#pragma once

#include <map>
#include <string>

#include "pack/source/Values.h"

namespace pack {

struct Pose {
  // The scales are stored less 1, so that every channel rests at 0. Steps belong to a limb's end.
  enum class Channel { kTurn, kX, kY, kScaleX, kScaleY, kStepX, kStepY };

  // A pull on a limb's end towards a point on some bone. Both members are linear in a blend.
  struct Pull {
    double weight = 0;
    Point weightedOffset;  // from the bone's pivot
  };

  struct Reach {
    double say = 0;             // how far this overrules the pose beneath
    std::map<int, Pull> pulls;  // by bone; what their weights leave is free
  };

  struct Order {
    int neighbour = 0;
    bool isAfter = true;
  };

  std::map<std::pair<int, Channel>, double> numbers;  // by bone
  std::map<int, Reach> reaches;                       // by limb
  std::map<int, bool> mirrors;                        // by bone
  std::map<int, bool> bendsForward;                   // by limb
  std::map<int, std::string> views;                   // by set of views
  std::map<int, std::string> looks;                   // by part
  std::map<int, Order> orders;                        // by part

  double Number(int bone, Channel channel) const;

  // Replaces whatever `other` names.
  void Merge(const Pose& other);
  // Lays so much of `other` on top: numbers add up, and the rest takes over from halfway.
  void Add(const Pose& other, double weight = 1);
};

Pose Mix(const Pose& from, const Pose& to, double t);

}  // namespace pack
