/*
 * Runs a handler when a clip reaches the end of an animation, and tells whether a clip is inside a
 * labelled segment. Both need the end frame, which is found by playing a temporary copy of the
 * clip while the current level ignores events. Arming then puts a script on that frame of the real
 * clip: it repeats what the frame did to the playhead and leaves the handler to the stage's
 * exitFrame. Measured segments are kept in a map, so a repeated question plays no copy.
 */
#include "game/scripting/AnimationTriggers.h"

#include "game/LevelFunctions.h"
#include "game/scripting/HandlerRegistry.h"
#include "game/tools/Callback.h"
#include "game/tools/PemboHelper.h"

namespace game {
namespace {

// While it lives, the scene does not hear what the frame scripts of a copy send.
class Deafness {
 public:
  // The old value is remembered, so a null scene or one that was already deaf is left as it was.
  // Of two nested guards, only the outer one turns listening on again.
  explicit Deafness(LevelFunctions* scene)
      : scene_(scene), wasListening_(scene && std::exchange(scene->listenToEvents, false)) {}
  Deafness(const Deafness&) = delete;
  Deafness& operator=(const Deafness&) = delete;
  ~Deafness() {
    if (wasListening_) scene_->listenToEvents = true;
  }

 private:
  LevelFunctions* scene_;
  bool wasListening_;
};

std::string IdOf(const Clip& clip, const FrameRef& label) {
  return clip.Name() + "#" + label.ToString();
}

}  // namespace

void AnimationTriggers::Arm(FrameRef label, Clip& clip, Handler<Clip&> handler, bool permanent) {
  const Handle<Clip> handle = clip;
  Registration registration{.type = HandlerType::kOnReachedEndOfAnimation,
                            .id = IdOf(clip, label),
                            .permanent = permanent,
                            .clip = handle,
                            .handler = [handle, handler = std::move(handler)] { handler(handle); },
                            .remove = AnnounceRemoval,
                            .scene = scene_};

  // A snapshot replay answers this by moving the clip to where its trigger was armed.
  const int frame = clip.CurrentFrame();
  if (scene_.listenToEvents) Callback::execute(CallbackEvent::PreSetCallbackForEvent, registration);
  // Only a reference without a label follows the clip: armed at frame 5 and moved to 12 by the
  // replay, it becomes 12, and the id is rebuilt to match. A named label does not depend on where
  // the clip stands.
  if (label.label.empty() && clip.CurrentFrame() != frame) {
    label = clip.CurrentFrame();
    registration.id = IdOf(clip, label);
  }

  scene_.EmbedCallback(std::move(registration), [&](const RegistrationPtr& installed) {
    const int start = clip.FrameNumber(label);
    const Deafness deafness(LevelFunctions::levelMe.Get());
    Clip& copy = PemboHelper::CreateMCCopy(clip);
    copy.GotoAndPlay(start);
    const int end = PemboHelper::FindEndOfAnimationFrame(copy);
    AddFrameScriptAndPreserveExistingScript(end, installed, clip, copy);
    PemboHelper::CleanUp(copy);
  });
}

bool AnimationTriggers::IsPlayingInLabel(const std::string& label, const Clip& clip) {
  const std::string key = label + clip.Name();
  auto found = segments_.find(key);
  if (found == segments_.end()) found = segments_.emplace(key, Measure(label, clip)).first;
  const auto [firstFrame, lastFrame] = found->second;
  // Both ends belong to the segment: one from 10 to 20 holds at 10 and at 20.
  return firstFrame <= clip.CurrentFrame() && clip.CurrentFrame() <= lastFrame;
}

AnimationTriggers::Segment AnimationTriggers::Measure(const std::string& label, const Clip& clip) {
  const int start = clip.FrameNumber(label);
  const Deafness deafness(LevelFunctions::levelMe.Get());
  Clip& copy = PemboHelper::CreateMCCopy(clip);
  copy.GotoAndPlay(start);
  Segment segment{.firstFrame = copy.CurrentFrame()};
  segment.lastFrame = PemboHelper::FindEndOfAnimationFrame(copy, false);
  if (copy.CurrentLabel() != label) --segment.lastFrame;  // it stopped on the next label's frame
  PemboHelper::CleanUp(copy);
  return segment;
}

// Learns the effect by trying it: the copy plays the frame, and its playhead shows the result. If
// frame 30 sends it to 10 and it still plays, the effect is GotoAndPlay(10). If it stays at 30,
// the effect is Stop() or, when it still plays, nothing.
AnimationTriggers::Effect AnimationTriggers::GetSimpleScriptFrom(Clip& copy, int frame) {
  copy.PlayAfresh(frame);
  return [scene = Handle(scene_), frame, goal = copy.CurrentFrame(),
          stops = !copy.IsPlaying()](Clip& clip) {
    if (!scene || !scene->listenToEvents) return;
    if (goal == frame) {
      if (stops) clip.Stop();
    } else if (stops) {
      scene->GotoAndStop(clip, goal);
    } else {
      clip.GotoAndPlay(goal);
    }
  };
}

void AnimationTriggers::AddFrameScriptAndPreserveExistingScript(int frame,
                                                                const RegistrationPtr& registration,
                                                                Clip& clip, Clip& copy) {
  // The effect keeps two frame numbers, a flag and a scene handle but not the copy, which Arm
  // cleans up right afterwards.
  const Effect effect = GetSimpleScriptFrom(copy, frame);
  // The clip owns its scripts, so they can refer to it.
  const auto effectOnly = [&clip, effect] { effect(clip); };
  clip.SetFrameScript(frame, [&clip, frame, effectOnly, registration] {
    const Handle<LevelFunctions> scene = registration->scene;
    if (!scene || !scene->listenToEvents) return;
    // A trigger that fires once leaves the playhead effect behind, so the frame still stops or
    // jumps on later passes.
    if (!registration->permanent) clip.SetFrameScript(frame, effectOnly);
    effectOnly();
    TheStage().exitFrame.ConnectOnce(*scene, [scene, registration] {
      scene->ExecuteCallback([&] { scene->RunRegistration(registration); });
    });
  });
}

}  // namespace game
