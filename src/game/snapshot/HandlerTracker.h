// Follows the bus to know which handlers the current level is waiting with, and for each of them
// which handler runs led to its registration.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "game/Platform.h"
#include "game/scripting/SceneTimer.h"
#include "game/snapshot/Snapshot.h"

namespace game {

class HandlerTracker : public Object {
 public:
  HandlerTracker();

  // The registrations that the level owns, oldest first. A popup's are not among them.
  std::vector<RegistrationEntry> Entries() const;
  // A replay runs handlers unannounced, and so tells where the next registration comes from.
  void Assume(EventChain lastEvent);
  void ForgetRuns() { lastEventHistory_.clear(); }

 private:
  struct Record {
    std::uint64_t serial = 0;
    RegistrationEntry entry;
    bool owned = false;
    TimerRef timer;
    double timerLength = 0;  // before any pause or fast-forward
  };
  struct Run {
    std::uint64_t serial = 0;
    EventChain lastEvent;
    std::optional<int> step;  // of the registration that began the chain
  };

  void Add(const Registration& registration);
  void BeginRun(const Registration& registration);
  void EndRun(const Registration& registration);
  void Remove(const Registration& registration);

  std::vector<Record> storedCallbackData_;
  std::vector<Run> lastEventHistory_;  // the runs in progress, the innermost last
};

}  // namespace game
