// Takes over the playing clips of the current scene and its popups, holds them stopped and steps
// them on one timer. A scene thus has its own frame rate, and waits behind a popup or the menu.
#pragma once

#include <map>
#include <string>

#include "game/Platform.h"
#include "game/tools/MeScope.h"

namespace game {

class LevelFunctions;

class PlaybackController : public Object {
 public:
  static inline PlaybackController* me = nullptr;

  explicit PlaybackController(int rate);

  // Takes over every clip below this one that plays, and with `includeClip` this one too.
  void CheckMcs(Clip& clip, bool includeClip = true);
  void CheckMcSingle(Clip& clip);
  // Checks the whole current scene.
  void Update();
  // Forgets every driven clip, leaving it stopped.
  void Clear() { mcsPlaying_.clear(); }

  // Whether a clip with this one's path of names is being driven.
  bool IsPlaying(const Clip& clip) const { return mcsPlaying_.contains(IdOf(clip)); }
  void GotoAndPlay(Clip& clip, const FrameRef& frame = {});
  void GotoAndStop(Clip& clip, const FrameRef& frame = {});

  void SetFps(double rate);
  void SetSpeedFactor(int factor);
  int GetSpeedFactor() const { return speedFactor_; }

 private:
  std::string IdOf(const Clip& clip) const;
  void ProceedMCs();
  // False when the clip has stopped itself.
  bool SubStep(Clip& clip);
  void ExecutedCallback(LevelFunctions& scene);

  MeScope<PlaybackController> scope_{this};
  int animationFramerate_;
  int speedFactor_ = 1;
  platform::Timer animationTimer_;
  Handle<Clip> base_;
  std::map<std::string, Handle<Clip>> mcsPlaying_;
};

}  // namespace game
