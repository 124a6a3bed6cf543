// Clip probes: they find out what a clip is going to do by playing a detached copy of it. The
// caller keeps the named events that a copy sends from reaching a scene.
#pragma once

#include <vector>

#include "game/Platform.h"

namespace game {

class PemboHelper {
 public:
  // On the clip's frame and in its play state. It is freed at the end of the display frame.
  static Clip& CreateMCCopy(const Clip& clip);
  // The frame on which the copy, playing on, stops, jumps back or runs out. Unless `fromLabel`, a
  // stop on the frame where it stands counts too.
  static int FindEndOfAnimationFrame(Clip& copy, bool fromLabel = true);
  // Whether the clip is still playing once its present frame's script has run.
  static bool KeepsPlaying(const Clip& clip);
  // Stops the clip and every clip below it.
  static void CleanUp(Clip& clip);

  // The child's counterpart in a copy of its parent, or null.
  static Clip* FindChildFromParents(const Clip& sourceChild, const Clip& sourceParent,
                                    const Clip& copyParent);
  // The child clips with automatic names, in the order in which they were made.
  static std::vector<Clip*> GetOrderedUnNamedChildrenFrom(const Clip& clip);
  // Whether its name is an automatic one.
  static bool DisplayObjectHasInstanceName(const Node& node);
};

}  // namespace game
