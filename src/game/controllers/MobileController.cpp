/*
 * Moves the camera when the game's events and the scenes' cues ask for it. Register ties the
 * events to handlers; cues come in through a single event and are looked up by name in a table of
 * functions. The handlers work on shared state: the ScreenController's target, eases, mode and
 * touch flags, and Main's canPanAndZoom. Following and dragging come as pairs of start and end,
 * and a missing end would leave the player without some of the controls.
 */
#include "game/controllers/MobileController.h"

#include "game/CustomFunctions.h"
#include "game/Main.h"
#include "game/controllers/GraphicsController.h"
#include "game/controllers/LevelController.h"
#include "game/controllers/MenuController.h"
#include "game/controllers/ScreenController.h"
#include "game/elements/TextBubble.h"
#include "game/elements/Textbox.h"
#include "game/tools/Callback.h"
#include "game/tools/Helper.h"
#include "game/tools/LanguageClass.h"

namespace game {
namespace {

constexpr double kLockSeconds = 3;
constexpr double kDragSeconds = 2;
constexpr double kCueSeconds = 1.5;
constexpr double kGlideRampSeconds = 0.5;
constexpr double kCloseUpSeconds = 2.2;
constexpr double kWindowScale = 1.8;
constexpr double kWindowSeconds = 2;
constexpr View kBottleLabel{{-383.85, -224.9}, 2.4};
constexpr View kLockWheels{{-416, -328}, 2};
constexpr double kLockSolvedSeconds = 0.8;

ScreenController& Camera() { return *ScreenController::me; }

void EaseToShowAll(double seconds, Handler<> completion = {}) {
  Camera().EaseScaleTo(Camera().framing.showAllScale, seconds, std::move(completion));
}

void EaseToCover(double seconds, Handler<> completion = {}) {
  Camera().EaseScaleTo(Camera().framing.noBorderScale, seconds, std::move(completion));
}

void GlideAtCoverTo(Point position) {
  Camera().StartEaseRamp(kGlideRampSeconds);
  Camera().target = {position, Camera().framing.noBorderScale};
}

// The nearest position at the cover scale that shows a part of the scene, and a little around it.
Point KeepingInSight(const Rect& part, Point position) {
  constexpr double kSurroundings = 60;  // room for what a tail points at
  const double cover = Camera().framing.noBorderScale;
  const Rect wanted = part.Inflated(kSurroundings);
  // A scene point p shows at position + p * cover. The left edge is on screen from position -left
  // * cover upwards, the right edge up to width - right * cover. With cover 2, a screen 1000 wide
  // and a wanted part from 140 to 460, x may lie between -280 and 80, so a wish of 300 becomes 80.
  const Point least = wanted.TopLeft() * -cover;
  const Point most = Main::rectDevice.BottomRight() - wanted.BottomRight() * cover;
  // The lower limit is applied last, so a part too large for the screen keeps its left and top
  // edges in view.
  return {std::max(least.x, std::min(position.x, most.x)),
          std::max(least.y, std::min(position.y, most.y))};
}

// Whatever the camera does, popups and the menu show whole and the bars span the screen.
void PlaceLayers() {
  using Layers = GraphicsController;
  const Rect fit = Helper::FitShowAll(Main::rectGame, Main::rectDevice);
  const View whole{fit.TopLeft(), fit.width / Main::WIDTH};
  for (Container& layer : {Layers::popups, Layers::debug, Layers::uiFill, Layers::uiShowAll2}) {
    whole.ApplyTo(layer);
  }
  Layers::uiShowAll->SetScale(whole.scale);
  // Each axis has its own factor, so the bars are stretched to the screen's shape, unlike the
  // layers above, which keep their proportions.
  Layers::bars->SetScaleX(Main::rectDevice.width / Main::WIDTH);
  Layers::bars->SetScaleY(Main::rectDevice.height / Main::HEIGHT);
}

void LockInteraction(bool locked) {
  Main::me->canPanAndZoom = !locked;
  if (locked) {
    EaseToShowAll(kLockSeconds);
  } else {
    // Unlocking does not move the camera; it leaves the way back from show-all to the next tap.
    Camera().touch.firstTap = true;
  }
}

void ResetZoom() {
  Camera().cameraMode = CameraMode::kDrag;
  Camera().JumpTo(Camera().framing.noBorderMat);
}

void EnlargePrompt(Popup& popup) {
  constexpr double kScale = 1.5;
  if (popup.ClassName() == "PopupResetPrompt") popup.GrowTo(popup.CenteredPosition(kScale), kScale);
}

std::string TouchKeyFor(const std::string& key) {
  const std::string touchKey = key + "_touch";
  // A translation equal to the key asked for means that there is none. For "tip", "tip_touch" is
  // used if it has a text, and "tip" otherwise.
  return LanguageClass::me->GetTranslation(touchKey) == touchKey ? key : touchKey;
}

// Brings the ground where the two meet to the bottom of the screen.
void GlideToToby() {
  constexpr double kGroundRow = 717;
  if (Camera().IsEasingScale()) {
    Camera().StopScaleEase();
    Main::me->canPanAndZoom = true;  // the ease closed it, and nothing else would open it
  }
  const double height = Main::rectDevice.height;
  const double cover = Camera().framing.noBorderScale;
  // Row 717 lands on the lower edge: with a height of 800 and a cover scale of 1, y is 83, and 83
  // + 717 = 800.
  GlideAtCoverTo({(height / 2 - Main::WIDTH / 2) * cover, height - kGroundRow * cover});
}

// Enlarges the part of a close-up that is too fine for a finger.
void FrameTopPopup(const LevelFunctions* scene, const View& view, double seconds) {
  if (Popup* popup = scene ? scene->GetTopPopup() : nullptr) {
    Animate(*popup, seconds).Position(view.position).Scale(view.scale);
  }
}

}  // namespace

MobileController::MobileController() {
  Register();
  PlaceLayers();
}

void MobileController::Register() {
  using On = CallbackEvent;
  Callback::register_(On::MadeTextbox, *this, PanToTextboxIfOutside);
  // Checked again here because the tail's end helps to choose where the camera goes.
  Callback::register_(On::SetTail, *this, PanToTextboxIfOutside);
  Callback::register_(On::LockInteraction, *this, LockInteraction);
  Callback::register_(On::FollowObject, *this,
                      [this](Clip& clip, double zoom) { FollowObject(clip, zoom); });
  Callback::register_(On::ResetZoom, *this, ResetZoom);
  Callback::register_(On::StartOnDragTo, *this, [this](Clip& item) { StartOnDragTo(item); });
  Callback::register_(On::EndOnDragTo, *this, [this](Clip& item) { EndOnDragTo(item); });
  Callback::register_(
      On::MobileEvent, *this,
      [this](const std::string& cue, LevelFunctions* scene) { HandleOrvelGameEvent(cue, scene); });
  Callback::register_(On::openedPopup, *this, EnlargePrompt);
  Callback::register_(On::prePopulateTextfield, *this, TouchKeyFor);
}

const MobileController::Cues& MobileController::KnownCues() {
  using Scene = LevelFunctions*;
  // The functions capture nothing, as the table holds plain function pointers; the controller
  // comes in as an argument instead.
  static const Cues kCues = {
      // Between these two the scene measures a drag's item as it will be seen during the drag.
      {"dragTouchMenuCheckStart",
       [](MobileController& self, Scene) {
         // One view is kept, so the two cues must alternate: a second start before the end would
         // overwrite the placing to return to.
         self.beforeDragCheck_ = ScreenController::Layer();
         ScreenController::PlaceLayer(Camera().framing.showAllMat);
       }},
      {"dragTouchMenuCheckEnd",
       [](MobileController& self, Scene) { ScreenController::PlaceLayer(self.beforeDragCheck_); }},
      {"zoom_instruction",
       [](MobileController& self, Scene scene) {
         if (scene) self.zoomTip_.Show(*scene);
       }},
      {"zoom_instruction_end", [](MobileController& self, Scene) { self.zoomTip_.Close(); }},
      {"zoom_out_meet_toby", [](MobileController&, Scene) { GlideToToby(); }},
      {"zoom_out",
       [](MobileController&, Scene) {
         if (!Camera().ZoomedOut()) EaseToCover(kCueSeconds);
       }},
      {"show_all_locked", [](MobileController&, Scene) { EaseToShowAll(kCueSeconds); }},
      {"zoom_in_window",
       [](MobileController&, Scene) { Camera().EaseScaleTo(kWindowScale, kWindowSeconds); }},
      {"levelOrvel2_flesPopupOpen",
       [](MobileController&, Scene scene) { FrameTopPopup(scene, kBottleLabel, kCloseUpSeconds); }},
      {"levelOrvel3_lockPopupOpen",
       [](MobileController&, Scene scene) { FrameTopPopup(scene, kLockWheels, kCloseUpSeconds); }},
      {"levelOrvel3_lockSolved",
       [](MobileController&, Scene scene) { FrameTopPopup(scene, {}, kLockSolvedSeconds); }},
  };
  return kCues;
}

void MobileController::HandleOrvelGameEvent(const std::string& cue, LevelFunctions* scene) {
  const auto known = KnownCues().find(cue);
  if (known != KnownCues().end()) known->second(*this, scene);
}

void MobileController::PanToTextboxIfOutside(TextBubble& bubble) {
  constexpr double kMarginPixels = 10;
  if (!bubble.IsOnStage() || MenuController::me->IsActive() || Camera().IsEasingScale() ||
      Camera().ZoomedOut()) {
    return;
  }
  // It may still be popping in, and is measured as it will be.
  const double bubbleScale = bubble.ScaleX();
  const double boxScale = bubble.textbox.ScaleX();
  // Both scales are set to 1 only for the measuring and put back before the method goes on, so a
  // running pop-in is not disturbed.
  bubble.SetScale(1);
  bubble.textbox.SetScale(1);
  const Rect onScreen = bubble.GlobalBounds().Inflated(kMarginPixels);
  const Rect inScene = bubble.BoundsIn(GraphicsController::contentHolder);
  const Rect tailEnd =
      bubble.Get<Node>("textboxPointer").BoundsIn(GraphicsController::contentHolder);
  bubble.SetScale(bubbleScale);
  bubble.textbox.SetScale(boxScale);

  // The test is made in screen pixels, margin included, while the target is worked out in the
  // coordinates of contentHolder.
  if (!Helper::rectInRect(onScreen, Main::rectDevice)) {
    // The wish is the game's centre less the tail's corner: centre 480 and tail 300 give 180.
    // KeepingInSight then shifts it no further than the box needs.
    GlideAtCoverTo(KeepingInSight(inScene, Main::rectGame.Center() - tailEnd.TopLeft()));
  }
}

void MobileController::FollowObject(Clip& clip, double zoom) {
  constexpr double kRampSeconds = 1;
  constexpr double kFollowEase = 0.1;
  Camera().touch.firstTap = false;
  Camera().cameraMode = CameraMode::kCenter;
  Camera().StartEaseRamp(kRampSeconds, kFollowEase);
  // The zoom is relative to show-all: a zoom of 2 with a show-all scale of 0.5 aims for scale 1.
  Camera().SetTargetScaleTo(zoom * Camera().framing.showAllScale);
  Main::me->canPanAndZoom = false;

  // Ends an earlier follow along with its listeners, so that two clips never pull at the target.
  follow_.EndTasks();
  EveryFrame(follow_, [followed = Handle<Clip>(clip)] {
    // The clip may vanish during the follow; the target then stays where it was last.
    if (!followed) return;
    Camera().SetTargetPosTo(followed->BoundsIn(GraphicsController::contentHolder).Center());
  });
  Callback::register_(CallbackEvent::UnfollowObject, follow_, [this] { EndFollow(); });
  // A level can go without sending UnfollowObject, and panning could then stay closed in the next
  // one.
  Callback::register_(CallbackEvent::destroyedLevel, follow_, [this] { EndFollow(); });
}

void MobileController::EndFollow() {
  constexpr double kSeconds = 2;
  follow_.EndTasks();
  Main::me->SetListenToClick(true);
  Main::me->canPanAndZoom = true;
  // Now rather than when the ease ends, which it does not if another replaces it.
  Camera().EndEaseRamp();
  Camera().cameraMode = CameraMode::kDrag;
  // After destroyedLevel there is no current level any more, and no ease is started.
  if (LevelController::me->currentLevel) EaseToCover(kSeconds);
}

void MobileController::StartOnDragTo(Clip& item) {
  // Inside a popup the camera stays put and the item is not noted, by which EndOnDragTo later
  // knows that no room was made for it.
  if (LevelController::me->IsPopupOpen()) return;
  dragItems_.emplace_back(item);
  EaseToShowAll(kDragSeconds, [this] {
    // The drag may be over before the two seconds of the ease are; taking the controls away then
    // would come after EndOnDragTo had given them back.
    if (dragItems_.empty()) return;
    Camera().touch.canZoom = false;
    Main::me->SetListenToClick(false);
    Main::me->canPanAndZoom = false;
  });
}

// What the start took away comes back here and not at the end of an ease, which a lock or a cue may
// cut short. The scene itself switches the clicks on again.
void MobileController::EndOnDragTo(Clip& item) {
  const bool madeRoom = std::erase(dragItems_, Handle<Clip>(item)) > 0;
  // Another drag still needs the wide view.
  if (!dragItems_.empty()) return;
  Camera().touch.canZoom = true;
  if (!LevelController::me->IsPopupOpen()) {
    EaseToCover(kDragSeconds);
  } else if (madeRoom) {
    Camera().touch.firstTap = true;  // the only way back from show-all
  }
}

}  // namespace game
