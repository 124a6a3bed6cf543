/*
 * Moves the clips by a timer of its own instead of letting them run by themselves. CheckMcs walks
 * a tree of clips, and those found playing are stopped and entered in mcsPlaying_ under a path of
 * names. On a tick ProceedMCs steps the entries and drops those that have stopped or left the
 * stage. Steps and callbacks can bring in new clips, so the tree is checked again after them.
 * Without custom playback the constructor starts no timer and registers nothing.
 */
#include "game/controllers/PlaybackController.h"

#include <cmath>
#include <vector>

#include "game/ClipFlags.h"
#include "game/CustomFunctions.h"
#include "game/Main.h"
#include "game/controllers/LevelController.h"
#include "game/elements/MenuButtons.h"
#include "game/elements/Popup.h"
#include "game/tools/Callback.h"
#include "game/tools/PemboHelper.h"

namespace game {
namespace {

bool IsShown(const Handle<Clip>& clip) { return clip && clip->IsOnStage(); }

bool IsSceneCovered() {
  const Handle<CustomFunctions>& level = LevelController::me->currentLevel;
  return (level && level->pauseBehindPopup && level->IsPopupOpen()) ||
         (MenuButtons::me && MenuButtons::me->menuOpen);
}

// The classes of the close-ups begin with "popup", and a popup is named after its class.
bool IsHeld(const std::string& id, Clip& clip) {
  // The id is the whole path, so clips deep inside a popup are let through as well.
  return IsSceneCovered() && !Flags(clip).playBehindPopup && id.find("popup") == id.npos;
}

// What the probe's copy sends must not reach the scene.
bool KeepsPlaying(Clip& clip) {
  // Kept in a local handle, so that the scene switched on again is the one that was silenced.
  const Handle<LevelFunctions> receiver = LevelFunctions::levelMe;
  if (receiver) receiver->listenToEvents = false;
  const bool keepsPlaying = PemboHelper::KeepsPlaying(clip);
  if (receiver) receiver->listenToEvents = true;
  return keepsPlaying;
}

// Below one frame a tick, the clip moves only every so many sub-steps.
bool IsDueToMove(ClipFlags& flags) {
  // At 0.5 frames a tick the limit is ceil(2) = 2, so every second call moves the clip; at 0.4 it
  // is ceil(2.5) = 3. From 1 upwards the limit is 1 and each call moves it.
  if (++flags.curCount < std::ceil(1 / flags.framesPerTick)) return false;
  flags.curCount = 0;
  return true;
}

}  // namespace

PlaybackController::PlaybackController(int rate) : animationFramerate_(rate) {
  if (!Main::CUSTOM_PLAYBACK) return;
  animationTimer_ = platform::Every(*this, 1.0 / rate, [this] { ProceedMCs(); });
  Callback::register_(CallbackEvent::createdLevel, *this, [this](CustomFunctions& scene) {
    base_ = scene;
    Update();
  });
  // Set before the scene goes on stage, so ids made from then on are already relative to it.
  Callback::register_(CallbackEvent::preCreatedLevel, *this,
                      [this](CustomFunctions& scene) { base_ = scene; });
  Callback::register_(CallbackEvent::destroyedLevel, *this, [this] {
    SetSpeedFactor(1);
    base_ = nullptr;
    Clear();
  });
  Callback::register_(CallbackEvent::ExecutedCallback, *this,
                      [this](LevelFunctions& scene) { ExecutedCallback(scene); });
}

void PlaybackController::CheckMcs(Clip& clip, bool includeClip) {
  if (includeClip) CheckMcSingle(clip);
  for (std::vector<Clip*> stack{&clip}; !stack.empty();) {
    const Clip* parent = stack.back();
    stack.pop_back();
    for (Clip* child : parent->ChildrenOfType<Clip>()) {
      CheckMcSingle(*child);
      stack.push_back(child);
    }
  }
}

void PlaybackController::CheckMcSingle(Clip& clip) {
  if (clip.TotalFrames() == 1) return;
  ClipFlags& flags = Flags(clip);
  if (flags.ignoreCustomPlayback || (flags.checkedFirstTime && !clip.IsPlaying())) return;

  const std::string id = IdOf(clip);
  const auto driven = mcsPlaying_.find(id);
  // An entry whose clip is gone does not block its name: a new clip with the same path takes it
  // over.
  if (driven != mcsPlaying_.end() && IsShown(driven->second)) return;

  // A clip first met on frame 1 is judged by the probe, as IsPlaying alone does not tell whether
  // it will go on. Later checks go by IsPlaying.
  const bool probe = !flags.checkedFirstTime && clip.CurrentFrame() == 1;
  const bool playing = probe ? KeepsPlaying(clip) : clip.IsPlaying();
  flags.checkedFirstTime = true;
  if (!playing) return;
  mcsPlaying_[id] = clip;
  // From here on the timer alone moves it.
  clip.Stop();
}

void PlaybackController::Update() {
  if (base_) CheckMcs(base_);
}

void PlaybackController::GotoAndPlay(Clip& clip, const FrameRef& frame) {
  // Must come before the check, which takes over only clips that it finds playing.
  clip.GotoAndPlay(frame);
  CheckMcs(clip);
}

void PlaybackController::GotoAndStop(Clip& clip, const FrameRef& frame) {
  // Without this the next tick would move the clip on from the frame it is to rest on. Its
  // children are still checked below, as the new frame may hold playing ones.
  mcsPlaying_.erase(IdOf(clip));
  clip.GotoAndStop(frame);
  clip.Stop();
  CheckMcs(clip, false);
}

void PlaybackController::SetFps(double rate) {
  animationFramerate_ = static_cast<int>(rate);
  animationTimer_.SetPeriod(1 / rate);
}

void PlaybackController::SetSpeedFactor(int factor) {
  speedFactor_ = factor;
  // The factor must be above zero. At a rate of 30, a factor of 225 gives 6750 ticks a second.
  animationTimer_.SetPeriod(1.0 / (animationFramerate_ * factor));
}

std::string PlaybackController::IdOf(const Clip& clip) const {
  std::string id = clip.Name();
  // A clip "wheel" in "cart" in the scene gets "cart_wheel". Outside base_ the path runs up to the
  // root. Clips with the same path share one entry, so siblings need names of their own.
  for (const Node* above = clip.Parent(); above && above != base_.Get(); above = above->Parent()) {
    id.insert(0, above->Name() + "_");
  }
  return id;
}

void PlaybackController::ProceedMCs() {
  // A copy, since frame scripts reach handlers that start and stop clips.
  const std::vector<std::pair<std::string, Handle<Clip>>> turns(mcsPlaying_.begin(),
                                                                mcsPlaying_.end());
  for (const auto& [id, clip] : turns) {
    const auto driven = mcsPlaying_.find(id);
    // An earlier turn in this tick may have removed the entry or given its name to another clip.
    if (driven == mcsPlaying_.end() || driven->second != clip) continue;
    // A held clip keeps its entry and goes on from the same frame once the scene is uncovered.
    if (clip && IsHeld(id, clip)) {
      clip->Stop();  // played anew since its last step, it would run on by itself
      continue;
    }

    bool goesOn = IsShown(clip);
    // 2 frames a tick make two sub-steps; 0.5 makes one, which IsDueToMove lets through every
    // second time.
    for (int i = 0; goesOn && i < Flags(*clip).framesPerTick; ++i) goesOn = SubStep(clip);
    if (!goesOn) mcsPlaying_.erase(id);
  }
}

bool PlaybackController::SubStep(Clip& clip) {
  if (clip.CurrentFrame() == clip.TotalFrames()) {
    clip.GotoAndPlay(1);
  } else {
    clip.GotoAndPlay(clip.CurrentFrame() + (IsDueToMove(Flags(clip)) ? 1 : 0));
  }
  CheckMcs(clip, false);
  // GotoAndPlay set the clip playing, so if it is not playing now, a frame script has stopped it
  // and its entry can go.
  const bool goesOn = clip.IsPlaying();
  clip.Stop();
  return goesOn;
}

void PlaybackController::ExecutedCallback(LevelFunctions& scene) {
  Update();
  // Popups have a layer of their own, which the walk from base_ may not reach.
  if (scene.IsPopupOpen()) CheckMcs(*scene.GetTopPopup());
}

}  // namespace game
