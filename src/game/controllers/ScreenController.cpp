/*
 * Moves the scene layer towards a wanted view, once a frame. Update picks one of three paths: a
 * timed zoom owns the layer while it runs, kCenter mode pulls the point in `cameraTarget_` to the
 * middle, and otherwise the layer glides after `target` if panning is allowed and no cinematic
 * bars show. JumpTo skips the glide by setting layer and target together. Init must run before
 * anything glides, since it starts the frame updates and the touch input.
 */
#include "game/controllers/ScreenController.h"

#include <algorithm>
#include <cmath>

#include "game/CustomFunctions.h"
#include "game/Main.h"
#include "game/controllers/GraphicsController.h"
#include "game/controllers/LevelController.h"
#include "game/tools/Callback.h"
#include "game/tools/DeviceCapabilities.h"

namespace game {
namespace {

constexpr double kFrameMilliseconds = 1000.0 / 60;
constexpr double kGentlestEase = 0.001;
constexpr double kCenteredZoomEase = 0.005;
constexpr double kCloseEnoughPixels = 1;
// A zoom has to end, or the whole screen is painted anew for moves that nobody can see.
constexpr double kCloseEnoughScale = 1e-4;

// Covers `part` of the distance, so from 0 to 100 with 0.05 gives 5. Within one pixel it stays
// put, which ends the glide slightly short of the goal.
double Approach(double from, double goal, double part) {
  return std::abs(goal - from) > kCloseEnoughPixels ? std::lerp(from, goal, part) : from;
}

}  // namespace

ScreenController::ScreenController() : framing(Main::rectDevice, DeviceCapabilities::isTablet()) {
  Callback::register_(CallbackEvent::preCreatedLevel, *this,
                      [this](CustomFunctions& scene) { preCreatedLevel(scene); });
  Callback::register_(CallbackEvent::destroyedLevel, *this, [this] { StopScaleEase(); });
  Callback::register_(CallbackEvent::MenuToggled, *this, [this] { MenuToggled(); });
  PlaceLayer(framing.noBorderMat);
  Main::scaledGameRect = GraphicsController::contentHolder->Transform().Apply(Main::rectGame);
}

void ScreenController::Init() {
  EveryFrame(*this, [this] { Update(); });
  touch.Listen();
}

View ScreenController::Layer() { return View::Of(GraphicsController::contentHolder); }

void ScreenController::PlaceLayer(const View& view) {
  view.ApplyTo(GraphicsController::contentHolder);
  view.ApplyTo(GraphicsController::effects);  // a tap ring stays on the spot that was tapped
}

void ScreenController::JumpTo(const View& view) {
  PlaceLayer(view);
  target = view;
}

void ScreenController::EaseScaleTo(double scale, double seconds, Handler<> completion) {
  Main::me->canPanAndZoom = false;
  const View from = Layer();
  // Starts from `target`, not the layer, so a glide still under way is taken into the zoom's end.
  const View to{framing.forceBounds(target.ScaledAbout(framing.scalePoint, scale)).position, scale};
  StopScaleEase();
  scaleEase_ = Animate(*this, seconds);
  scaleEase_.OnStep([=, this](double progress) {
    JumpTo(View::Between(from, to, ease::QuadInOut(progress)));
    // Keeps the centring goal on what the zoom shows, so kCenter mode does not pull the layer back
    // when the zoom ends.
    cameraTarget_ = {target.ToScene(framing.scalePoint), target.scale};
  });
  scaleEase_.Then([completion = std::move(completion)] {
    Main::me->canPanAndZoom = true;
    if (completion) completion();
  });
}

void ScreenController::StartEaseRamp(double seconds, double finalEase) {
  easeRamp_.Stop();
  easeAmount = kGentlestEase;
  // The ease grows with the square of the time: halfway to 0.05 it is 0.001 + 0.049 * 0.25, about
  // 0.013.
  easeRamp_ = Animate(*this, seconds).Value(easeAmount, finalEase).Ease(ease::QuadIn);
}

void ScreenController::EndEaseRamp() {
  easeRamp_.Stop();
  easeAmount = defEase;
}

void ScreenController::Update() {
  if (IsEasingScale()) return;
  const double frames = Main::me->deltaTime / kFrameMilliseconds;
  // A frame of 33.3 ms counts as 2, so an ease of 0.05 covers 0.1 of the way. The cap keeps a long
  // frame from overshooting the goal.
  const double part = std::min(easeAmount * frames, 1.0);
  if (cameraMode == CameraMode::kCenter) {
    KeepCentered(part, frames);
  } else if (Main::me->canPanAndZoom && !LevelFunctions::cinematicBarsPresent) {
    FollowTarget(part);
  }
}

void ScreenController::FollowTarget(double part) {
  const View layer = Layer();
  const bool zooming = std::abs(target.scale - layer.scale) > kCloseEnoughScale;
  const Point goal = framing.PushedBack(target, layer);
  PlaceLayer({{Approach(layer.position.x, goal.x, part), Approach(layer.position.y, goal.y, part)},
              zooming ? std::lerp(layer.scale, target.scale, part) : target.scale});
  // While a finger is down the target may lie out of bounds; after release it is brought back in
  // and the layer glides home.
  if (!touch.mouseDown()) target = framing.forceBounds(target);
}

void ScreenController::KeepCentered(double part, double frames) {
  View layer = Layer();
  // If the middle shows x 300 and the wanted point is at 200, the offset is 100 and the layer
  // moves right by 100 times `part`.
  const Point offCenter = layer.ToScene(framing.scalePoint) - cameraTarget_.point;
  layer.position = layer.position + offCenter * part;
  const double scale =
      std::lerp(layer.scale, cameraTarget_.scale, std::min(kCenteredZoomEase * frames, 1.0));
  PlaceLayer(framing.forceBounds(layer.ScaledAbout(framing.scalePoint, scale)));
}

void ScreenController::preCreatedLevel(const CustomFunctions& scene) {
  touch.EnterScene();
  Main::me->canPanAndZoom = false;
  cameraMode = CameraMode::kDrag;
  const bool covers = scene.isMenu || scene.ClassName() == kInterludeClass;
  JumpTo(covers ? framing.noBorderMat : framing.showAllMat);
}

void ScreenController::MenuToggled() {
  StopScaleEase();
  JumpTo(framing.showAllMat);
  touch.ForgetTouches();
}

}  // namespace game
