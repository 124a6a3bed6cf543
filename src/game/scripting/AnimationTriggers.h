// Finds where a clip's segments end, and tells a scene when a clip gets there.
#pragma once

#include <map>
#include <string>

#include "game/Platform.h"
#include "game/scripting/Registration.h"

namespace game {

class AnimationTriggers {
 public:
  explicit AnimationTriggers(LevelFunctions& scene) : scene_(scene) {}

  void Arm(FrameRef label, Clip& clip, Handler<Clip&> handler, bool permanent);
  bool IsPlayingInLabel(const std::string& label, const Clip& clip);

 private:
  struct Segment {
    int firstFrame;
    int lastFrame;
  };

  // What a frame's script does to the playhead, and nothing else that it does.
  using Effect = Handler<Clip&>;

  Segment Measure(const std::string& label, const Clip& clip);
  Effect GetSimpleScriptFrom(Clip& copy, int frame);
  void AddFrameScriptAndPreserveExistingScript(int frame, const RegistrationPtr& registration,
                                               Clip& clip, Clip& copy);

  LevelFunctions& scene_;
  std::map<std::string, Segment> segments_;  // by label and instance name
};

}  // namespace game
