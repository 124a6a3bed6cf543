// How much is alive. Copy it, do something and undo it, and compare: a difference is a leak.
#pragma once

namespace platform {

struct LiveCounts {
  int nodes = 0;
  int listeners = 0;
  int tweens = 0;
  int timers = 0;

  static LiveCounts& Current() {
    static LiveCounts counts;
    return counts;
  }
  bool operator==(const LiveCounts&) const = default;
};

}  // namespace platform
