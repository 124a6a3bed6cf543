// The tip, shown once for each save, that two fingers zoom.
#pragma once

#include "game/Platform.h"

namespace game {

class LevelFunctions;

class ZoomTip {
 public:
  // It stays until the player zooms, or until Close.
  void Show(LevelFunctions& scene);
  void Close();

 private:
  Handle<Node> box_;
  Connection zoomInstructionTextboxFunction_;  // the close, on the zoom, while the tip shows
};

}  // namespace game
