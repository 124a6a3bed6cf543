// One-shot and repeating timers. They fire at the start of a display frame and end with their
// owner.
#pragma once

#include <memory>
#include <vector>

#include "platform/lifetime/Handler.h"
#include "platform/lifetime/Object.h"

namespace platform {

struct TimerTask;

// Names a timer; once the timer has ended, nothing here has effect.
class Timer {
 public:
  Timer() = default;
  explicit Timer(std::weak_ptr<TimerTask> task) : task_(std::move(task)) {}

  bool IsRunning() const;
  void Stop() const;
  // A different period starts the wait afresh.
  void SetPeriod(double seconds) const;

 private:
  std::weak_ptr<TimerTask> task_;
};

Timer After(Object& owner, double seconds, Handler<> handler);
// It does not drift, and it fires several times in a frame when it has to, up to a limit.
Timer Every(Object& owner, double seconds, Handler<> handler);

// The runtime's list of timers.
class Timers {
 public:
  // Beyond this a repeating timer drops what it has missed, or a slow frame would breed slower.
  static constexpr int kMostFiringsInAFrame = 32;

  Timer Add(Object& owner, double seconds, bool repeats, Handler<> handler);
  void Advance(double now);

 private:
  std::vector<std::shared_ptr<TimerTask>> timers_;
};

}  // namespace platform
