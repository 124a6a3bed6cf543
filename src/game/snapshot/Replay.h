// Brings a garden that has entered, but not started, to the state of a snapshot.
//
// The script runs its start and its steps again, and each registration that it offers is caught:
// one that was waiting at the save is installed, one whose run led to such a registration is run at
// once, and any other is dropped. Whatever that does to clips and fields is overwritten at the end.
#pragma once

#include <vector>

#include "game/Platform.h"
#include "game/snapshot/Snapshot.h"

namespace game {

class HandlerTracker;

// The game counts as loading for as long as this lives.
class Replay : public Object {
 public:
  Replay(LevelFunctions& level, const Snapshot& snapshot, HandlerTracker& tracker);
  ~Replay() override;

  // False when the script never offered some of the registrations. It throws what the script does.
  bool Run();

 private:
  void RunSteps(int first);
  void RunStart();
  void RunStep(int step);
  void ClosePopups();

  void Rewind(const Registration& trigger);
  CatchAnswer Catch(const Registration& registration);
  void CloseEndedRuns();
  void WindTimerOn(const Registration& installed);
  // What the entry needs the running handler, or step, to register; null when it needs nothing.
  const Link* WantedBy(const RegistrationEntry& entry) const;

  void PutStateBack();
  void PutBubblesBack();

  LevelFunctions& level_;
  const Snapshot& snapshot_;
  HandlerTracker& tracker_;
  std::vector<RegistrationEntry> unresolved_;
  EventChain lastEventForSave_;  // the handlers that are being run at once, the innermost last
  std::vector<int> runDepths_;   // how deep each of them runs
  double timerPosition_ = 0;     // of the timer that is about to be installed
};

}  // namespace game
