// A scene's timers and its queue of calls, both of which run from the scene's update.
#pragma once

#include <vector>

#include "game/Platform.h"
#include "game/scripting/SceneTimer.h"

namespace game {

class SceneTimers {
 public:
  explicit SceneTimers(LevelFunctions& scene) : scene_(scene) {}

  TimerRef Register(double seconds, Handler<const TimerRef&> handler);
  TimerRef Add(double seconds, Handler<> callback);
  void Remove(const TimerRef& timer);
  void RemoveAt(int position);
  void Clear() { timers_.clear(); }
  TimerRef Last() const { return timers_.empty() ? nullptr : timers_.back(); }
  void RunDue();

  void Enqueue(Handler<> callback) { queue_.push_back(std::move(callback)); }
  void RunQueue();
  void ClearQueue() { queue_.clear(); }

 private:
  using TimerPtr = std::shared_ptr<SceneTimer>;

  TimerPtr MakeTimer(double seconds) const;
  // Lets the frame that has passed count for the timer, or not; true when it is due.
  bool Age(SceneTimer& timer) const;

  LevelFunctions& scene_;
  std::vector<TimerPtr> timers_;
  std::vector<Handler<>> queue_;
};

}  // namespace game
