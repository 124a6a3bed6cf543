// The touch build's camera. It moves and scales the scene layer, which glides after a target that
// fingers (TouchSteering) and the story (MobileController) move about.
#pragma once

#include "game/camera/Framing.h"
#include "game/camera/TouchSteering.h"
#include "game/tools/MeScope.h"

namespace game {

class CustomFunctions;

enum class CameraMode : std::uint8_t {
  kDrag,   // follows `target`
  kCenter  // keeps a point of the scene in the middle of the screen
};

class ScreenController : public Object {
 public:
  static inline ScreenController* me = nullptr;
  static constexpr double defEase = 0.05;

  ScreenController();
  // Once the game has started up.
  void Init();

  // The scene layer as it stands.
  static View Layer();
  static void PlaceLayer(const View& view);
  bool ZoomedOut() const { return Layer().scale <= framing.noBorderScale; }
  // Both the layer and the target, at once.
  void JumpTo(const View& view);

  // A timed zoom about the screen's centre. It replaces the one that runs, whose completion then
  // never does. The pan-and-zoom gate closes, and opens at the end.
  void EaseScaleTo(double scale, double seconds, Handler<> completion = {});
  bool IsEasingScale() const { return scaleEase_.IsActive(); }
  // Leaves the gate closed.
  void StopScaleEase() { scaleEase_.Stop(); }

  // Makes the next glide set off gently.
  void StartEaseRamp(double seconds, double finalEase = defEase);
  void EndEaseRamp();
  bool IsEaseRamping() const { return easeRamp_.IsActive(); }

  // For CameraMode::kCenter.
  void SetTargetPosTo(Point inScene) { cameraTarget_.point = inScene; }
  void SetTargetScaleTo(double scale) { cameraTarget_.scale = scale; }

  const Framing framing;
  CameraMode cameraMode = CameraMode::kDrag;
  View target;
  double easeAmount = defEase;  // the part of the remaining way covered in a sixtieth of a second
  TouchSteering touch{*this};

 private:
  struct Focus {
    Point point;
    double scale = 1;
  };

  void Update();
  void FollowTarget(double part);
  void KeepCentered(double part, double frames);
  void preCreatedLevel(const CustomFunctions& scene);
  void MenuToggled();

  MeScope<ScreenController> scope_{this};
  Focus cameraTarget_;
  Tween scaleEase_;
  Tween easeRamp_;
};

}  // namespace game
