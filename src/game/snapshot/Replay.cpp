/*
 * Runs a level's script again and steers it through hooks into the level and the bus. An offered
 * registration comes to Catch, which compares its link and the chain of runs in progress with the
 * entries still unresolved, and answers whether to install it, run it, both or neither. WantedBy
 * does that comparison, Rewind moves a clip to the frame that a trigger needs, and WindTimerOn
 * gives timers their elapsed time. When the steps are done, PutStateBack lays the saved state over
 * the result.
 */
#include "game/snapshot/Replay.h"

#include <algorithm>
#include <ranges>

#include "game/LevelFunctions.h"
#include "game/Main.h"
#include "game/controllers/SoundController.h"
#include "game/elements/TextBubble.h"
#include "game/snapshot/ClipStates.h"
#include "game/snapshot/HandlerTracker.h"
#include "game/tools/Callback.h"
#include "game/tools/Helper.h"

namespace game {
namespace {

// The menu gives every scene this one before it starts.
bool IsTheMenus(const RegistrationEntry& entry) {
  return entry.step == 0 && entry.link == Link{HandlerType::kOnEvent, "Kitten_miauw"};
}

// The frame from which a trigger on that clip was armed; 0 for any other link, or for a label.
int ArmedFrame(const Link& link, const Clip& clip) {
  // For a clip named door, the id door#12 gives 12 and door#open gives 0.
  const std::string prefix = clip.Name() + "#";
  if (link.type != HandlerType::kOnReachedEndOfAnimation || !link.id.starts_with(prefix)) return 0;
  int frame = 0;
  return Helper::IsNumber(std::string_view(link.id).substr(prefix.size()), frame) ? frame : 0;
}

}  // namespace

Replay::Replay(LevelFunctions& level, const Snapshot& snapshot, HandlerTracker& tracker)
    : level_(level), snapshot_(snapshot), tracker_(tracker), unresolved_(snapshot.callbacks) {
  std::erase_if(unresolved_, IsTheMenus);
  Main::loadingGame = Main::preventNextStepHack = true;
  level_.CatchEventCallback = [this](const Registration& offered) { return Catch(offered); };
  level_.CatchEventDoneCallback = [this] { CloseEndedRuns(); };
  level_.catchEventErrorCatchFunc = [this] { PutClipStatesBack(level_, snapshot_.clips); };
  Callback::register_(CallbackEvent::PreSetCallbackForEvent, *this,
                      [this](const Registration& trigger) { Rewind(trigger); });
  Callback::register_(CallbackEvent::SetCallbackForEvent, *this,
                      [this](const Registration& installed) { WindTimerOn(installed); });
}

Replay::~Replay() {
  Main::loadingGame = Main::preventNextStepHack = false;
  level_.CatchEventCallback = {};
  level_.CatchEventDoneCallback = {};
  level_.catchEventErrorCatchFunc = {};
  level_.ClearCallbacks();
  // The last run set by Assume would otherwise count as the cause of later registrations.
  tracker_.ForgetRuns();
}

bool Replay::Run() {
  RunSteps(0);
  if (!unresolved_.empty()) {
    // Some handlers take the turn that they took only once the fields are as they were.
    Helper::Trace("CALLBACKS UNRESOLVED!");
    level_.savedFields.Assign(snapshot_.fields);
    // With entries left from steps 2 and 4 and a save at step 5, this repeats steps 4 and 5. A
    // highest step of 0 repeats the start too.
    RunSteps(std::ranges::max(unresolved_, {}, &RegistrationEntry::step).step);
  }
  PutStateBack();
  return unresolved_.empty();
}

void Replay::RunSteps(int first) {
  if (first == 0) {
    RunStart();
    first = level_.stepNum + 1;
  }
  for (int step = first; step <= snapshot_.Step(); ++step) RunStep(step);
}

void Replay::RunStart() {
  Main::preventNextStepHack = false;
  level_.Start();
  Main::preventNextStepHack = true;
  ClosePopups();
}

void Replay::RunStep(int step) {
  try {
    level_.SetStep(step);
  } catch (const std::exception&) {
    // The second try has the clips as saved; if it throws too, the exception leaves Run.
    PutClipStatesBack(level_, snapshot_.clips);
    level_.SetStep(step);
  }
  ClosePopups();
}

void Replay::ClosePopups() {
  while (level_.IsPopupOpen()) level_.ClosePopup(true);
}

// A trigger for "the segment that is playing" is named after the frame its clip stands on, and the
// clip has not got there yet.
void Replay::Rewind(const Registration& trigger) {
  CloseEndedRuns();
  auto& clip = dynamic_cast<Clip&>(*trigger.clip);
  if (ArmedFrame({trigger.type, trigger.id}, clip) != clip.CurrentFrame()) return;
  for (const RegistrationEntry& entry : unresolved_) {
    const Link* wanted = WantedBy(entry);
    if (const int frame = wanted ? ArmedFrame(*wanted, clip) : 0) {
      return ReturnToFrame(level_, clip, frame);
    }
  }
}

CatchAnswer Replay::Catch(const Registration& registration) {
  CloseEndedRuns();
  const Link link{registration.type, registration.id};
  const auto wantsIt = [&](const RegistrationEntry& entry) {
    const Link* wanted = WantedBy(entry);
    return wanted && *wanted == link;
  };
  // wantsIt is also true of a link in the middle of a history; equal histories mean that the link
  // is the waiting registration itself.
  const auto isIt = [&](const RegistrationEntry& entry) {
    return wantsIt(entry) && entry.history == lastEventForSave_;
  };

  const auto itself = std::ranges::find_if(unresolved_, isIt);
  const bool installs = itself != unresolved_.end();
  if (installs) {
    timerPosition_ = itself->timerPosition;
    tracker_.Assume(lastEventForSave_);
    std::erase_if(unresolved_, isIt);
  } else if (link.type == HandlerType::kOnSecondsPassed) {
    ++level_.OnSecondsPassedFiredThisEvent;  // the timers after it keep their numbers
  }

  // Asked after the erase, so the entry just settled does not call for a run. With a saved history
  // of A and a link B, A is run and dropped; B, offered during that run, is installed without
  // running.
  if (std::ranges::none_of(unresolved_, wantsIt)) {
    return installs ? CatchAnswer::kContinue : CatchAnswer::kStop;
  }
  lastEventForSave_.push_back(link);
  // The run about to start is one deeper than now. Once handlersRunAtOnce is back below this
  // number, CloseEndedRuns takes the link off.
  runDepths_.push_back(level_.handlersRunAtOnce + 1);
  return installs ? CatchAnswer::kCallbackAndContinue : CatchAnswer::kCallbackAndStop;
}

// A handler that was installed as well tells nobody when its run is over; the depth of the runs
// in progress does.
void Replay::CloseEndedRuns() {
  while (!runDepths_.empty() && runDepths_.back() > level_.handlersRunAtOnce) {
    runDepths_.pop_back();
    lastEventForSave_.pop_back();
  }
}

void Replay::WindTimerOn(const Registration& installed) {
  if (installed.type != HandlerType::kOnSecondsPassed) return;
  // A timer of 5000 ms that had run 2000 is started 2000 ms in the past, and 3000 remain.
  if (const auto timer = installed.scene->GetLastTimer().lock()) timer->start -= timerPosition_;
}

const Link* Replay::WantedBy(const RegistrationEntry& entry) const {
  // For a history of A, B and the link C: with nothing running A is wanted, with A running B, with
  // both C. A running chain that leaves the history gives null.
  const auto [next, running] = std::ranges::mismatch(entry.history, lastEventForSave_);
  if (entry.step != level_.stepNum || running != lastEventForSave_.end()) return nullptr;
  return next == entry.history.end() ? &entry.link : &*next;
}

void Replay::PutStateBack() {
  PutClipStatesBack(level_, snapshot_.clips);
  // After the clips, so that changes made to the fields by moving them are overwritten.
  level_.savedFields.Assign(snapshot_.fields);
  PutBubblesBack();
  if (snapshot_.cinematicBarsPresent) {
    level_.LockInteraction();
  } else {
    level_.UnlockInteraction();
  }
  SoundController::SetSoundData(snapshot_.sound);
}

void Replay::PutBubblesBack() {
  // A copy, so removing a bubble does not disturb the loop.
  const std::vector<Handle<TextBubble>> bubbles = level_.GetTextBubbles();
  for (const Handle<TextBubble>& bubble : std::views::reverse(bubbles)) {
    if (std::ranges::count(snapshot_.textBubbles, bubble->text) == 0) {
      level_.RemoveTextBubble(bubble, true);
    } else {
      bubble->FinishTailAnimation();
    }
  }
}

}  // namespace game
