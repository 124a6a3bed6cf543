// What the game notes on a clip: `Flags(clip).framesPerTick = 4`.
#pragma once

#include <optional>
#include <string>

#include "platform/display/Node.h"

namespace game {

struct ClipFlags : platform::Object {
  // Playback.
  double framesPerTick = 1;
  int curCount = 0;  // counts sub-steps while framesPerTick is below 1
  bool checkedFirstTime = false;
  bool ignoreCustomPlayback = false;  // it plays at the display's own rate
  bool playBehindPopup = false;

  // Level snapshots.
  bool dontSave = false;
  bool savePosition = false;

  // Button feedback.
  std::optional<double> scaleOffset;  // in place of the scene's
  std::string ClickSound;             // empty: a silent press

  bool isDragging = false;
};

inline ClipFlags& Flags(const platform::Node& node) { return node.Attached<ClipFlags>(); }

}  // namespace game
