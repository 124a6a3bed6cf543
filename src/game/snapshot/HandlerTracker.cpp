/*
 * Keeps a record of the registrations in the current level and a stack of the handler runs in
 * progress, both fed by bus events. BeginRun copies the running handler's history and adds its own
 * link; Add gives a new record the history of the innermost run, so chains grow link by link.
 * Entries hands out the owned records with their timers read at that moment. During a replay,
 * Assume sets the cause instead.
 */
#include "game/snapshot/HandlerTracker.h"

#include <algorithm>

#include "game/LevelFunctions.h"
#include "game/tools/Callback.h"

namespace game {
namespace {

bool IsOwnedByLevel(const Registration& registration) {
  if (registration.type == HandlerType::kOnDragTo) return true;
  const LevelFunctions& level = registration.scene;
  return !level.IsPopupOpen() && (!registration.clip || level.Contains(registration.clip));
}

}  // namespace

HandlerTracker::HandlerTracker() {
  using Announced = const Registration&;
  Callback::register_(CallbackEvent::destroyedLevel, *this, [this] {
    storedCallbackData_.clear();
    ForgetRuns();
  });
  Callback::register_(CallbackEvent::SetCallbackForEvent, *this,
                      [this](Announced made) { Add(made); });
  Callback::register_(CallbackEvent::PreExecuteCallbackForEvent, *this,
                      [this](Announced running) { BeginRun(running); });
  Callback::register_(CallbackEvent::ExecutedCallbackForEvent, *this,
                      [this](Announced run) { EndRun(run); });
  Callback::register_(CallbackEvent::RemovedCallbackForEvent, *this,
                      [this](Announced ended) { Remove(ended); });
  // What a step registers owes nothing to the handler that entered it.
  Callback::register_(CallbackEvent::LevelSetStep, *this, [this] { ForgetRuns(); });
}

std::vector<RegistrationEntry> HandlerTracker::Entries() const {
  std::vector<RegistrationEntry> entries;
  for (const Record& record : storedCallbackData_) {
    if (!record.owned) continue;
    RegistrationEntry& entry = entries.emplace_back(record.entry);
    if (const auto timer = record.timer.lock()) {
      // With a length and an end of 5000 ms, a start at 1000 and a clock at 3000, timeLeft is 3000
      // and the position 2000. The length noted at registration is used because end may have
      // changed since.
      const double timeLeft = timer->start + timer->end - NowMilliseconds();
      entry.timerPosition = record.timerLength - timeLeft;
    }
  }
  return entries;
}

void HandlerTracker::Assume(EventChain lastEvent) {
  // The run put here has no step, so Add falls back to the level's current one.
  lastEventHistory_ = {{.lastEvent = std::move(lastEvent)}};
}

void HandlerTracker::Add(const Registration& registration) {
  const LevelFunctions& level = registration.scene;
  if (!level.IsCurrentLevel()) return;

  const Link link{registration.type, registration.id};
  // A named event's handler replaces the one before it without a word.
  if (link.type == HandlerType::kOnEvent) {
    std::erase_if(storedCallbackData_, [&](const Record& old) { return old.entry.link == link; });
  }

  const Run cause = lastEventHistory_.empty() ? Run{} : lastEventHistory_.back();
  // If a handler from step 3 runs during step 4, what it registers still gets step 3, where its
  // chain begins.
  Record record{.serial = registration.serial,
                .entry = {.step = cause.step.value_or(level.stepNum),
                          .history = cause.lastEvent,
                          .link = link,
                          .permanent = registration.permanent},
                .owned = IsOwnedByLevel(registration)};
  if (link.type == HandlerType::kOnSecondsPassed) {
    // Read at once, because the next timer would take its place as the last one.
    record.timer = level.GetLastTimer();
    if (const auto timer = record.timer.lock()) record.timerLength = timer->end;
  }
  storedCallbackData_.push_back(std::move(record));
}

void HandlerTracker::BeginRun(const Registration& registration) {
  Run run{.serial = registration.serial};
  const auto record = std::ranges::find(storedCallbackData_, run.serial, &Record::serial);
  if (record != storedCallbackData_.end()) {
    run.lastEvent = record->entry.history;
    run.step = record->entry.step;
  }
  // A handler without a record starts a chain with its own link and no step.
  run.lastEvent.push_back({registration.type, registration.id});
  lastEventHistory_.push_back(std::move(run));
}

// A change of step may have ended the run already, and runs inside it may have failed.
void HandlerTracker::EndRun(const Registration& registration) {
  const auto run = std::ranges::find(lastEventHistory_.rbegin(), lastEventHistory_.rend(),
                                     registration.serial, &Run::serial);
  if (run == lastEventHistory_.rend()) return;
  // base() points one past the run found, hence the prev. With A, B and C in progress, the end of
  // B leaves A.
  lastEventHistory_.erase(std::prev(run.base()), lastEventHistory_.end());
}

void HandlerTracker::Remove(const Registration& registration) {
  std::erase_if(storedCallbackData_,
                [&](const Record& record) { return record.serial == registration.serial; });
}

}  // namespace game
