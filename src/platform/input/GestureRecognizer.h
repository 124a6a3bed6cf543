// Turns the movements of fingers into reports of panning and pinching.
#pragma once

#include <map>
#include <optional>

#include "platform/input/PointerEvent.h"

namespace platform {

class GestureRecognizer {
 public:
  // Fingers that move fewer pixels than `slop` are tapping.
  explicit GestureRecognizer(double slop) : slop_(slop) {}

  void Press(int finger, Point position);
  std::optional<GestureEvent> Move(int finger, Point position);
  void Release(int finger);

  // From the first report until the last finger is lifted.
  bool IsUnderWay() const { return underWay_; }

 private:
  struct Grip {
    Point center;
    double spread = 0;  // the fingers' mean distance from the centre
  };

  Grip Measure() const;

  double slop_;
  std::map<int, Point> fingers_;
  Grip last_;
  bool underWay_ = false;
};

}  // namespace platform
