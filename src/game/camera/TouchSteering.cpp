/*
 * Turns touches, gestures and the mouse into changes of the camera's target view. Touch events
 * keep the table of fingers and decide on release whether there was a tap, while gesture events
 * pan and pinch. The two paths meet in didPanOrZoom_, which keeps a moved finger from counting as
 * a tap; clickedSomethingB_ does the same for a click on a hot spot. Zooming out far enough snaps
 * to show-all and arms firstTap again, so that the next touch can zoom back in.
 */
#include "game/camera/TouchSteering.h"

#include <algorithm>
#include <cmath>

#include "game/Main.h"
#include "game/camera/CatFinder.h"
#include "game/controllers/DebugController.h"
#include "game/controllers/GraphicsController.h"
#include "game/controllers/LevelController.h"
#include "game/controllers/MenuController.h"
#include "game/controllers/PlaybackController.h"
#include "game/controllers/ScreenController.h"
#include "game/elements/MenuButtons.h"
#include "game/elements/MenuContent.h"
#include "game/tools/Callback.h"
#include "game/tools/Helper.h"

namespace game {
namespace {

using platform::GestureEvent;
using platform::TouchEvent;
using platform::WheelEvent;

constexpr int kMouse = -1;  // among the fingers
constexpr double kFirstTouchRampSeconds = 1.4;
constexpr double kPinchSnapSeconds = 1.6;
constexpr double kWheelSnapSeconds = 1;
constexpr double kScalePerNotch = 0.05;

// Compares to the hundredth, so that the small remainders of an ease do not matter: 1.278 and
// 1.281 both round to 128.
bool LookAlike(double scale, double other) {
  return std::round(scale * 100) == std::round(other * 100);
}

}  // namespace

TouchSteering::TouchSteering(ScreenController& camera) : camera_(camera), framing_(camera.framing) {
  // A popup that opens takes the latest tap's ring away.
  Callback::register_(CallbackEvent::openedPopup, *this, [this] { rings_.RemoveLast(); });
  Callback::register_(CallbackEvent::clickedSomething, *this, [this] { clickedSomething(); });
}

void TouchSteering::Listen() {
  platform::Stage& stage = TheStage();
  stage.gestureBegan.Connect(*this, [this](const GestureEvent& e) { onGestureBegan(e); });
  stage.gestureChanged.Connect(*this, [this](const GestureEvent& e) { onGesture(e); });
  stage.touchBegan.Connect(*this, [this](const TouchEvent& e) { onTouchBegin(e); });
  stage.touchMoved.Connect(*this, [this](const TouchEvent& e) { onTouchMove(e); });
  stage.touchEnded.Connect(*this, [this](const TouchEvent& e) { onTouchEnd(e); });
  if (Helper::IsOnPC()) ListenToMouse();
}

// A finger presses and releases the stage too, but it is down already when it does.
void TouchSteering::ListenToMouse() {
  platform::Stage& stage = TheStage();
  stage.pressed.Connect(*this, [this](const PointerEvent& e) {
    // Taken for the mouse only if nothing is down, or if the mouse is still in the table, whose
    // entry then starts afresh.
    if (!mouseDown() || touchHolder_.contains(kMouse)) onTouchBegin({e.position, kMouse});
  });
  // When a finger causes this release, there is no mouse entry and onTouchEnd drops it.
  stage.released.Connect(*this, [this](const PointerEvent& e) {
    onTouchEnd({e.position, kMouse});
  });
  stage.wheeled.Connect(*this, [this](const WheelEvent& e) { onMouseWheel(e); });
}

bool TouchSteering::doGestures() {
  return Main::me->canPanAndZoom && !LevelFunctions::cinematicBarsPresent &&
         !MenuController::me->IsActive() && !LevelController::me->IsInterludeShowing() &&
         !LevelController::me->IsPopupOpen() && !MenuContent::me->isOpen;
}

void TouchSteering::EnterScene() {
  ForgetTouches();
  canZoom = true;
  firstTap = true;
  firstTapFromZoom_ = false;
}

void TouchSteering::ForgetTouches() {
  // The entries stay, so mouseDown holds until the fingers are really lifted, but their release no
  // longer makes a tap.
  for (auto& [id, finger] : touchHolder_) finger.counted = false;
  clickedSomethingB_ = false;
  didPanOrZoom_ = false;
}

int TouchSteering::touches() const {
  return static_cast<int>(
      std::ranges::count_if(touchHolder_, [](const auto& entry) { return entry.second.counted; }));
}

void TouchSteering::onTouchBegin(const TouchEvent& touch) {
  // The entry starts uncounted, and the early returns below leave it so: a touch that opens the
  // zoom or lands while the menu is open is still tracked, but some later touch has to make the
  // tap.
  Finger& finger = touchHolder_[touch.finger] = {touch.position};
  if (MenuContent::me->isOpen) return;
  if (firstTap && canZoom && LevelController::me->IsGardenRunning() &&
      !MenuController::me->IsActive()) {
    // Returns with firstTap still set, so that a touch after the timed zoom can do the zooming in.
    if (camera_.IsEasingScale()) return;
    ZoomInOnFirstTouch();
  }
  firstTap = false;
  finger.counted = true;
  if (Main::DEBUG) RunDeveloperShortcut();
}

void TouchSteering::onTouchMove(const TouchEvent& touch) {
  const auto finger = touchHolder_.find(touch.finger);
  if (finger != touchHolder_.end()) finger->second.position = touch.position;
}

void TouchSteering::onTouchEnd(const TouchEvent& touch) {
  // Taken out of the table first, so that touches() and mouseDown() below speak of the fingers
  // that remain.
  const auto lifted = touchHolder_.extract(touch.finger);
  if (!lifted) return;
  // The mouse's click comes after its release, so nothing is known about it yet.
  const bool tookClick = std::exchange(clickedSomethingB_, false) && touch.finger != kMouse;
  // Of two still fingers lifted one after the other, the first leaves touches() at 1 and makes no
  // tap; the second leaves 0 and does.
  const bool isTap = lifted.mapped().counted && touches() == 0 && !didPanOrZoom_ && !tookClick;
  wasZoomedOutWhenStartScale_ = false;
  if (!mouseDown()) {
    // Cleared only after isTap is worked out and with the last finger up, so that the finger left
    // over from a pinch does not end in a tap.
    didPanOrZoom_ = false;
    // Also ends the fast forward that RunDeveloperShortcut starts.
    PlaybackController::me->SetSpeedFactor(1);
    clickPause_.EndSoon();
  }
  if (isTap && LevelController::me->currentLevel && Main::me->canPanAndZoom &&
      !MenuContent::me->isOpen) {
    Callback::execute(CallbackEvent::didTap, touch.position);
    rings_.CreateRing(touch.position, platform::kWhite);
  }
}

void TouchSteering::clickedSomething() {
  if (MenuButtons::me->menuOpen) return;
  clickedSomethingB_ = true;
  // A mouse's release has already drawn the hollow ring by now, and it gives way to the filled
  // one.
  rings_.RemoveLast();
  if (!LevelController::me->IsPopupOpen())
    rings_.CreateRing(TheStage().PointerPosition(), platform::kWhite, true);
}

void TouchSteering::ZoomInOnFirstTouch() {
  const View& whole = framing_.showAllMat;
  const std::optional<Point> cat = firstTapFromZoom_ ? std::nullopt : FindCatPosition();
  // The pivot keeps its place on the screen while the garden grows around it, unless forceBounds
  // has to shift the view. The cat's point is mapped through show-all because the new view is
  // scaled from there; without a cat, or after a snap out, the screen's centre serves.
  const Point pivot = cat ? whole.ToScreen(*cat) : framing_.scalePoint;
  Main::me->canPanAndZoom = true;
  camera_.StartEaseRamp(kFirstTouchRampSeconds);
  camera_.target = framing_.forceBounds(whole.ScaledAbout(pivot, framing_.nearScale));
}

std::optional<Point> TouchSteering::FindCatPosition() {
  const Node* cat = FindCat(*LevelController::me->currentLevel);
  if (!cat) return std::nullopt;
  // Measured in contentHolder's space, since the caller maps the result to the screen as a point
  // of the scene.
  return cat->BoundsIn(GraphicsController::contentHolder).TopLeft();
}

// Runs at each counted touch, so fingers that land one by one pass through the smaller counts
// first: four fingers also toggle the overlay at the third.
void TouchSteering::RunDeveloperShortcut() const {
  constexpr double kRightStripPixels = 400;
  constexpr int kFastForward = 25;
  const auto isOnTheRight = [this](const auto& entry) {
    return entry.second.position.x >= framing_.screen.width - kRightStripPixels;
  };
  // The count leaves out ignored fingers, but the position test covers every finger that is down,
  // so an ignored one on the left prevents the fast forward.
  if (touches() == 2 && std::ranges::all_of(touchHolder_, isOnTheRight)) {
    PlaybackController::me->SetSpeedFactor(kFastForward);
  } else if (touches() == 3) {
    DebugController::me->ToggleVisiblity();
  } else if (touches() == 4 && LevelController::me->currentLevel) {
    LevelController::me->currentLevel->CompletedLevel();
  }
}

void TouchSteering::onGestureBegan(const GestureEvent& gesture) {
  // Remembers that the pinch began below the near scale; only such a pinch may snap to show-all.
  if (canZoom && doGestures() && gesture.scale != 1 && camera_.Layer().scale < framing_.nearScale) {
    wasZoomedOutWhenStartScale_ = true;
  }
}

void TouchSteering::onGesture(const GestureEvent& gesture) {
  if (!doGestures() || IsAtShowAll()) return;
  // Set before the test for the menu buttons, so that a gesture over them does not end as a tap
  // either.
  didPanOrZoom_ = true;
  if (MenuButtons::me->IsPositionOnMe(gesture.location)) return;

  // While the ease is still ramping up, fingers do not drag the target away from where the first
  // touch sent it.
  const Point pan = camera_.IsEaseRamping() ? Point{} : gesture.offset;
  if (pan != Point{}) {
    camera_.target.position = camera_.target.position + pan;
    clickPause_.Begin();
  }
  // The target has just moved by the pan, so the pivot moves with it and stays on the same point
  // of the scene.
  if (canZoom && gesture.scale != 1) Pinch(gesture.location + pan, gesture.scale);
}

// On a screen of the game's own shape show-all is also the cover, which a pinch must be able to
// leave.
bool TouchSteering::IsAtShowAll() const {
  return LookAlike(camera_.target.scale, framing_.showAllScale) &&
         !LookAlike(framing_.noBorderScale, framing_.showAllScale);
}

void TouchSteering::Pinch(Point pivot, double reportedScale) {
  View& target = camera_.target;
  // Limits the factor so that the resulting scale stays in range: with a target at 2 and a maximum
  // of 2.3, a reported 3 becomes 1.15.
  const double factor =
      std::clamp(reportedScale, framing_.minScale / target.scale, framing_.maxScale / target.scale);
  // Weakens the pinch while the camera's ease is below its default: at half the default, a factor
  // of 1.2 acts as 1.1, and during the ramp the scale does not change.
  const double grip = camera_.IsEaseRamping() ? 0 : camera_.easeAmount / ScreenController::defEase;
  target = target.ScaledAbout(pivot, target.scale * (1 + (factor - 1) * grip));
  firstTapFromZoom_ = false;
  clickPause_.Begin();
  Callback::execute(CallbackEvent::zoomed, factor);

  if (reportedScale > 1) {
    // Spreading the fingers even once calls the snap off until another gesture begins below the
    // near scale.
    wasZoomedOutWhenStartScale_ = false;
  } else if (wasZoomedOutWhenStartScale_ && IsBelowNear()) {
    SnapToShowAll(kPinchSnapSeconds);
  }
}

void TouchSteering::onMouseWheel(const WheelEvent& wheel) {
  View& target = camera_.target;
  const double before = target.scale;
  // A notch adds a fixed amount rather than a factor: a delta of -1 takes 1.60 to 1.55.
  const double scale =
      std::clamp(before + wheel.delta * kScalePerNotch, framing_.minScale, framing_.maxScale);
  // The wheel's target is bounded at once, whereas a pinch or a pan may carry it past an edge.
  target = framing_.forceBounds(target.ScaledAbout(wheel.position, scale));
  // Only on the way out, or the wheel could never get past the cover scale on its way in.
  if (wheel.delta < 0 && IsBelowNear()) SnapToShowAll(kWheelSnapSeconds);
  Callback::execute(CallbackEvent::zoomed, scale / before);
}

bool TouchSteering::IsBelowNear() const {
  // The layer can lag behind the target, so both have to be below the near scale before a snap is
  // allowed.
  return std::max(camera_.target.scale, camera_.Layer().scale) < framing_.nearScale;
}

void TouchSteering::SnapToShowAll(double seconds) {
  camera_.EaseScaleTo(framing_.showAllScale, seconds);
  // Arms the first-touch zoom again; the flag below makes it aim at the screen's centre, until a
  // pinch or a new scene clears it.
  firstTap = true;
  firstTapFromZoom_ = true;
}

}  // namespace game
