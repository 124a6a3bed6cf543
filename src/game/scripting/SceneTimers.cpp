/*
 * Holds a scene's timers and queued calls and runs them when asked. Register ties a timer to a
 * registration, which ends it through its remove handler; Add makes a bare timer, which RunDue
 * drops after its call. RunDue ages the timers one by one, so it should run once a frame: a second
 * call would count the frame's time twice for paused or sped-up timers.
 */
#include "game/scripting/SceneTimers.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "game/LevelFunctions.h"
#include "game/Main.h"
#include "game/controllers/PlaybackController.h"
#include "game/scripting/HandlerRegistry.h"

namespace game {
namespace {

constexpr double kMillisecondsPerSecond = 1000;

// As few digits as tell the number: "5", "0.05".
std::string Shortest(double number) {
  std::array<char, 64> digits{};
  const auto written =
      std::to_chars(digits.begin(), digits.end(), number, std::chars_format::fixed);
  return {digits.begin(), written.ptr};
}

}  // namespace

TimerRef SceneTimers::Register(double seconds, Handler<const TimerRef&> handler) {
  const TimerPtr timer = MakeTimer(seconds);
  // Weak, because the timer holds the registration and the registration's handlers hold this; a
  // strong pointer would close a circle that is never freed.
  const TimerRef ref = timer;
  const int number = scene_.OnSecondsPassedFiredThisEvent;
  scene_.EmbedCallback({.type = HandlerType::kOnSecondsPassed,
                        .id = std::to_string(number) + "#" + Shortest(seconds),
                        .handler = [ref, handler = std::move(handler)] { handler(ref); },
                        .remove = [this, ref] { Remove(ref); }},
                       [&](const RegistrationPtr& registration) {
                         ++scene_.OnSecondsPassedFiredThisEvent;
                         timer->registration = registration;
                         timer->callback = [this, registration] {
                           scene_.RunRegistration(registration);
                         };
                         timers_.push_back(timer);
                       });
  return ref;
}

TimerRef SceneTimers::Add(double seconds, Handler<> callback) {
  timers_.push_back(MakeTimer(seconds));
  timers_.back()->callback = std::move(callback);
  return Last();
}

void SceneTimers::Remove(const TimerRef& timer) {
  // A timer that has gone locks to null, which is not in the list, so nothing happens.
  const auto found = std::ranges::find(timers_, timer.lock());
  if (found != timers_.end()) RemoveAt(static_cast<int>(found - timers_.begin()));
}

void SceneTimers::RemoveAt(int position) {
  // A negative position means the newest timer.
  if (position < 0) position = static_cast<int>(timers_.size()) - 1;
  if (position < 0 || position >= std::ssize(timers_)) return;
  const TimerPtr timer = timers_[position];
  timers_.erase(timers_.begin() + position);
  if (timer->registration) AnnounceRemoval(*timer->registration);
}

void SceneTimers::RunDue() {
  // Callbacks may add and remove timers, so the loop walks a copy. Added ones wait for the next
  // run, and removed ones are skipped by the search below.
  const std::vector<TimerPtr> newestFirst(timers_.rbegin(), timers_.rend());
  for (const TimerPtr& timer : newestFirst) {
    if (std::ranges::find(timers_, timer) == timers_.end() || !Age(*timer)) continue;
    scene_.ExecuteCallback(timer->callback);
    if (!timer->registration) Remove(timer);
  }
}

void SceneTimers::RunQueue() {
  // The queue is emptied first, so calls that a callback enqueues wait for the next run.
  for (const Handler<>& callback : std::exchange(queue_, {})) scene_.ExecuteCallback(callback);
}

SceneTimers::TimerPtr SceneTimers::MakeTimer(double seconds) const {
  return std::make_shared<SceneTimer>(SceneTimer{.start = NowMilliseconds(),
                                                 .end = seconds * kMillisecondsPerSecond,
                                                 .activeInPopup = scene_.IsPopupOpen()});
}

bool SceneTimers::Age(SceneTimer& timer) const {
  const double frameTime = Main::me->deltaTime;
  if (scene_.IsPopupOpen() && !timer.activeInPopup) {
    // The due time moves along with the clock: a timer of 5 seconds that a popup pauses for 2 is
    // due 7 seconds after its start.
    timer.end += frameTime;
    return false;
  }
  if (Main::CUSTOM_PLAYBACK)
    timer.end -= frameTime * (PlaybackController::me->GetSpeedFactor() - 1);
  return NowMilliseconds() - timer.start >= timer.end;
}

}  // namespace game
