/*
 * Keeps the runtime's timers and fires those that are due when Advance is called. The list and the
 * owner are both given the TimerTask, while a Timer holds a weak reference to it. An ended task no
 * longer fires, and the next Advance takes it off the list.
 */
#include "platform/time/Timer.h"

#include <algorithm>

#include "platform/Runtime.h"

namespace platform {
namespace {

// Keeps rounding from putting off a timer that is due exactly on a frame.
constexpr double kTolerance = 1e-6;

}  // namespace

struct TimerTask : Task {
  TimerTask(double period, bool repeats, Handler<> handler)
      : Task(&LiveCounts::timers),
        period(period),
        due(Now() + period),
        repeats(repeats),
        handler(std::move(handler)) {}

  bool IsDue(double now) const { return IsLive() && due <= now + kTolerance; }

  void Fire() {
    // Counting from the due time avoids drift: due at 1.0 with period 0.1 but fired at 1.03, it is
    // due again at 1.1. The handler runs last, so a SetPeriod in it is not overwritten.
    due += period;
    if (!repeats) End();
    RunGuarded(handler);
  }

  double period;
  double due;
  bool repeats;
  Handler<> handler;
};

bool Timer::IsRunning() const {
  const auto task = task_.lock();
  return task && task->IsLive();
}

void Timer::Stop() const {
  if (const auto task = task_.lock()) task->End();
}

void Timer::SetPeriod(double seconds) const {
  const auto task = task_.lock();
  if (!task || task->period == seconds) return;
  task->period = seconds;
  task->due = Now() + seconds;
}

Timer After(Object& owner, double seconds, Handler<> handler) {
  return TheRuntime().GetTimers().Add(owner, seconds, false, std::move(handler));
}

Timer Every(Object& owner, double seconds, Handler<> handler) {
  return TheRuntime().GetTimers().Add(owner, seconds, true, std::move(handler));
}

Timer Timers::Add(Object& owner, double seconds, bool repeats, Handler<> handler) {
  const auto task = std::make_shared<TimerTask>(seconds, repeats, std::move(handler));
  timers_.push_back(task);
  owner.Own(task);
  return Timer(task);
}

void Timers::Advance(double now) {
  std::erase_if(timers_, [](const auto& timer) { return !timer->IsLive(); });
  // A copy, as handlers may add timers to timers_ during the loop; those wait for the next
  // Advance.
  auto pass = timers_;
  std::ranges::stable_sort(pass, {}, [](const auto& timer) { return timer->due; });
  for (const auto& timer : pass) {
    for (int i = 0; i < kMostFiringsInAFrame && timer->IsDue(now); ++i) timer->Fire();
    // With period 0.01 and a frame 1 second late, 32 firings happen and the rest are dropped.
    if (timer->IsDue(now)) timer->due = now + timer->period;
  }
}

}  // namespace platform
