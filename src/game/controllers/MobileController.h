// The touch build's link between the game and the camera: it lays the fixed layers out for the
// screen, and turns the game's events and the scenes' cues into camera moves.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/camera/DeveloperGate.h"
#include "game/camera/Framing.h"
#include "game/camera/ZoomTip.h"
#include "game/tools/MeScope.h"

namespace game {

class LevelFunctions;
class TextBubble;

class MobileController : public Object {
 public:
  static inline MobileController* me = nullptr;

  MobileController();
  // Once the game has started up.
  void Init() { developerGate_.Init(); }

  using Cues =
      std::map<std::string, void (*)(MobileController&, LevelFunctions* scene), std::less<>>;

  static void PanToTextboxIfOutside(TextBubble& bubble);
  // The camera cues that scenes send, with what each does. A cue that is not among them does
  // nothing, so a test holds the scenes to these.
  static const Cues& KnownCues();
  void HandleOrvelGameEvent(const std::string& cue, LevelFunctions* scene);

 private:
  void Register();
  void FollowObject(Clip& clip, double zoom);
  void EndFollow();
  void StartOnDragTo(Clip& item);
  void EndOnDragTo(Clip& item);

  MeScope<MobileController> scope_{this};
  DeveloperGate developerGate_;
  ZoomTip zoomTip_;
  Object follow_;                        // owns the listeners of a follow
  std::vector<Handle<Clip>> dragItems_;  // of the open drag tasks that the camera made room for
  View beforeDragCheck_;
};

}  // namespace game
