#include "game/scripting/HandlerRegistry.h"

#include "game/LevelFunctions.h"
#include "game/tools/Callback.h"

namespace game {
namespace {

std::uint64_t registrationsMade = 0;

// A replayed handler numbers its timers from 0, as it did when it ran by itself, and leaves the
// count of the step or handler around it alone. Only one that was not installed is done.
class ReplayScope {
 public:
  ReplayScope(LevelFunctions& scene, bool installed)
      : scene_(scene),
        installed_(installed),
        timersMade_(std::exchange(scene.OnSecondsPassedFiredThisEvent, 0)) {
    ++scene_.handlersRunAtOnce;
  }
  ReplayScope(const ReplayScope&) = delete;
  ReplayScope& operator=(const ReplayScope&) = delete;
  ~ReplayScope() {
    scene_.OnSecondsPassedFiredThisEvent = timersMade_;
    --scene_.handlersRunAtOnce;
    if (!installed_ && scene_.CatchEventDoneCallback) scene_.CatchEventDoneCallback();
  }

 private:
  LevelFunctions& scene_;
  bool installed_;
  int timersMade_;
};

}  // namespace

bool HandlerRegistry::Embed(Registration registration,
                            const Handler<const RegistrationPtr&>& install) {
  registration.scene = scene_;
  registration.serial = ++registrationsMade;
  const CatchAnswer answer =
      scene_.CatchEventCallback ? scene_.CatchEventCallback(registration) : CatchAnswer::kContinue;
  if (answer == CatchAnswer::kStop) return false;
  if (answer == CatchAnswer::kCallbackAndStop) {
    Replay(registration.handler, false);
    return false;
  }

  const auto installed = std::make_shared<const Registration>(std::move(registration));
  install(installed);
  Callback::execute(CallbackEvent::SetCallbackForEvent, *installed);
  if (answer == CatchAnswer::kCallbackAndContinue) Replay(installed->handler, true);
  return true;
}

void HandlerRegistry::Run(RegistrationPtr registration) {
  if (!scene_.listenToEvents) return;
  Callback::execute(CallbackEvent::PreExecuteCallbackForEvent, *registration);
  scene_.OnSecondsPassedFiredThisEvent = 0;
  Execute(registration->handler);
  if (!registration->permanent && registration->remove) registration->remove(*registration);
  Callback::execute(CallbackEvent::ExecutedCallbackForEvent, *registration);
}

void HandlerRegistry::Execute(const Handler<>& handler) {
  handler();
  Callback::execute(CallbackEvent::ExecutedCallback, scene_);
}

// A replayed handler can meet clips that are not yet where they were; the hook puts them there.
void HandlerRegistry::Replay(const Handler<>& handler, bool installed) {
  const ReplayScope scope(scene_, installed);
  try {
    handler();
  } catch (const std::exception&) {
    if (scene_.catchEventErrorCatchFunc) scene_.catchEventErrorCatchFunc();
    scene_.OnSecondsPassedFiredThisEvent = 0;
    handler();
  }
}

void AnnounceRemoval(const Registration& registration) {
  Callback::execute(CallbackEvent::RemovedCallbackForEvent, registration);
}

}  // namespace game
