// A layer's keys, and the tracks that they steer.
#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "pack/source/Values.h"

namespace pack {

struct Key {
  FrameRange range;
  Yaml body;
  bool isStart = false;  // the layer's own starting values

  // Its `ease`, as a function from 0..1.
  std::function<double(double)> Ease() const;
};

// What a key may say, on any layer and on a rig.
std::vector<std::string_view> KeyProperties(bool isRig);

// By their first frames, after the layer itself as the key of its starting values.
std::vector<Key> ReadKeys(const Yaml& layer, int frameCount, bool isRig);

inline double Mix(double from, double to, double t) { return std::lerp(from, to, t); }
inline Point Mix(Point from, Point to, double t) { return from + (to - from) * t; }

// One property through time. Changes are given in order of their first frames, and each takes over
// from the one before it.
template <class Value>
class Track {
 public:
  explicit Track(Value start) { Set(0, std::move(start)); }

  Value At(int frame) const {
    const auto after = std::ranges::upper_bound(changes_, frame, {}, &Change::first);
    const Change& change = *std::prev(after);
    return frame < change.last ? change.during(frame) : change.end;
  }

  void Set(int frame, Value value) { changes_.push_back({frame, frame, std::move(value)}); }

  void Run(FrameRange range, std::function<Value(int frame)> during, Value end) {
    changes_.push_back({range.first, range.last, std::move(end), std::move(during)});
  }

  void Move(const Key& key, Value to) {
    const auto during = [from = At(key.range.first), to, range = key.range, ease = key.Ease()](
                            int frame) { return Mix(from, to, ease(range.Progress(frame))); };
    Run(key.range, during, to);
  }

 private:
  struct Change {
    int first;
    int last;
    Value end;
    std::function<Value(int)> during;
  };

  std::vector<Change> changes_;
};

}  // namespace pack
