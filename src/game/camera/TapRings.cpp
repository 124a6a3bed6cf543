/*
 * Draws a ring at a point of the screen that grows while it fades and then removes itself. Only
 * the latest ring is remembered, so that it can be withdrawn early.
 */
#include "game/camera/TapRings.h"

#include "game/Main.h"
#include "game/controllers/GraphicsController.h"
#include "game/elements/MenuButtons.h"
#include "game/elements/MenuContent.h"
#include "platform/display/Shape.h"

namespace game {
namespace {

constexpr double kRadiusPixels = 55;
constexpr double kHollowPart = 0.85;
constexpr double kTapSeconds = 0.4;
constexpr double kObjectSeconds = 0.6;

}  // namespace

void TapRings::CreateRing(Point onScreen, Rgb color, bool object) {
  if (!Main::me->canPanAndZoom || LevelFunctions::cinematicBarsPresent || MenuContent::me->isOpen ||
      MenuButtons::me->IsPositionOnMe(onScreen)) {
    return;
  }
  Container& effects = GraphicsController::effects;
  // Divides the layer's scale out, so the ring keeps its size on the screen: at scale 2 the radius
  // is 27.5.
  const double radius = kRadiusPixels / effects.ScaleX();
  Shape& ring = effects.Add<Shape>();
  // An inner radius of 0 fills the ring; otherwise the rim is 8.25 of the 55 pixels wide.
  ring.FillRing({}, radius, object ? 0 : kHollowPart * radius, color);
  ring.SetPosition(effects.GlobalToLocal(onScreen));
  ring.SetScale(0);
  Animate(ring, object ? kObjectSeconds : kTapSeconds).Scale(1).Alpha(0).Then([&ring] {
    ring.RemoveFromParent();
  });
  lastRing_ = ring;
}

void TapRings::RemoveLast() {
  if (lastRing_) lastRing_->RemoveFromParent();
}

}  // namespace game
