/*
 * Runs a scene's handler once the player has dropped an item on its target. Register embeds the
 * registration, whose install step makes the task and begins it; from then on Draggable calls it
 * on press, on release, in each frame and at the end. During a drag, Aim picks what the item is
 * near and sets the arrow and the item's size by it. Drop then lets the item sink into the target,
 * or sends it home, with a shake first if something was selected.
 */
#include "game/scripting/DragTask.h"

#include <algorithm>
#include <cmath>

#include "game/LevelFunctions.h"
#include "game/Main.h"
#include "game/elements/MenuButtons.h"
#include "game/scripting/Draggable.h"
#include "game/scripting/HandlerRegistry.h"
#include "game/tools/Callback.h"
#include "game/tools/Helper.h"

namespace game {
namespace {

constexpr double kItemDiagonal = 120;
constexpr double kBackdropScale = 2.7;
constexpr double kHeldScale = 1.1;
constexpr double kOverObjectScale = 0.7;
constexpr double kScaleSeconds = 0.3;

constexpr double kSelectionRadius = 200;
constexpr double kOverObjectDistance = 50;
constexpr double kArrowShown = 0.6;  // its vertical scale
constexpr double kArrowTurn = 0.15;  // of the remaining angle, in each frame

constexpr double kSinkSeconds = 0.5;
constexpr double kSinkOvershoot = 3;
constexpr double kShakeDistance = 15;
constexpr double kShakeSeconds = 0.6;
constexpr double kReturnSeconds = 0.9;

}  // namespace

void DragTask::Register(LevelFunctions& scene, Clip& item, Node& target, Handler<> handler,
                        const std::vector<Handle<Button>>& buttonsToIgnore) {
  // Removal goes by way of Draggable, which calls back to End, so a finished task and a destroyed
  // level are cleaned up along the same path.
  const auto remove = [](const Registration& ended) { Draggable::Of(ended.clip).onRemoveDrag(); };
  scene.EmbedCallback({.type = HandlerType::kOnDragTo,
                       .id = item.Name(),
                       .clip = item,
                       .handler = std::move(handler),
                       .remove = remove},
                      [&](const RegistrationPtr& registration) {
                        Make<DragTask>(registration, item, target).Begin(buttonsToIgnore);
                      });
}

DragTask::DragTask(RegistrationPtr registration, Clip& item, Node& target)
    : Clip("DragItemBg"),
      registration_(std::move(registration)),
      item_(item),
      target_(target),
      home_(item.Position()) {
  Flags(*this).dontSave = true;
}

void DragTask::Begin(const std::vector<Handle<Button>>& buttonsToIgnore) {
  LevelFunctions& scene = registration_->scene;
  Callback::execute(CallbackEvent::StartOnDragTo, item_, target_);
  PutItemOnBackdrop();
  ClearSettingsButton();
  // The backdrop is the item's child and inherits its scale. Dividing by defScale_, which
  // PutItemOnBackdrop must have set by now, leaves 2.7 in all: for 0.5 the backdrop's own scale is
  // 5.4.
  SetScale(kBackdropScale / defScale_);
  pointer_->SetScaleY(0);
  item_->Parent()->AddChild(item_);

  Main::me->SetListenToClick(false);
  // The candidates are gathered now because, with clicks off, HotSpot disables the current level's
  // buttons from its next frame check on, and IsEnabled would then leave them out.
  for (Button* button : scene.ChildrenOfType<Button>()) {
    const bool ignored = std::ranges::count(buttonsToIgnore, Handle(button)) > 0;
    if (button->IsVisible() && button->IsEnabled() && !ignored) candidates_.emplace_back(button);
  }

  // A level can go in the middle of a drag. Ending the drag first gives End the chance to turn
  // clicks back on and show the settings button.
  Callback::register_(CallbackEvent::preDestroyedLevel, *this,
                      [this] { Draggable::Of(item_).onRemoveDrag(); });
  const Handle<DragTask> task = this;
  Draggable::Of(item_).Start(scene, item_,
                             {.onPress = [task] { task->PickUp(); },
                              .onRelease = [task] { task->Drop(); },
                              .onUpdate = [task] { task->Aim(); },
                              .onRemoveDragTo = [task] { task->End(); }});
}

void DragTask::PutItemOnBackdrop() {
  const Rect bounds = item_->LocalBounds();
  // Items of any size get the same diagonal: 300 by 400 has a diagonal of 500, so the scale is
  // 0.24. Empty bounds keep the scale of 1, which avoids a division by zero.
  if (!bounds.IsEmpty()) defScale_ = kItemDiagonal / std::hypot(bounds.width, bounds.height);
  item_->SetScale(defScale_);
  // The centre is in the item's own coordinates, which are the backdrop's once it is a child.
  // Index 0 puts it behind the item's other children.
  SetPosition(bounds.Center());
  item_->AddChildAt(*this, 0);
}

// The cues put the touch camera, for the moment, where it will be during the drag.
void DragTask::ClearSettingsButton() {
  Node& settingsButton = MenuButtons::me->settingsButton;
  Callback::execute(CallbackEvent::MobileEvent, "dragTouchMenuCheckStart", nullptr);
  hidSettingsButton_ = item_->GlobalBounds().Intersects(settingsButton.GlobalBounds());
  Callback::execute(CallbackEvent::MobileEvent, "dragTouchMenuCheckEnd", nullptr);
  if (hidSettingsButton_) settingsButton.SetVisible(false);
}

void DragTask::End() {
  if (hidSettingsButton_) MenuButtons::me->settingsButton->SetVisible(true);
  // The task's own handler may just have begun a cut-scene, which keeps the pointer hidden.
  TheStage().SetPointerVisible(!LevelFunctions::cinematicBarsPresent);
  Main::me->SetListenToClick(true);
  item_->SetVisible(false);
  RemoveFromParent();
  EndTasks();
  // The target may have gone before the task did, and then only the removal is announced.
  if (target_) Callback::execute(CallbackEvent::EndOnDragTo, item_, target_);
  AnnounceRemoval(*registration_);
}

void DragTask::PickUp() {
  StopTweens(item_);
  Animate(item_, kScaleSeconds).Scale(defScale_ * kHeldScale);
  TheStage().SetPointerVisible(false);
}

void DragTask::Drop() {
  TheStage().SetPointerVisible(true);
  // Any overlap of the bounds is a hit, and it is tested before the selection. A large target can
  // thus be hit while its centre is beyond the selection radius.
  if (target_->GlobalBounds().Intersects(item_->GlobalBounds())) return SinkIntoTarget();
  // What is selected here was near but is not a hit. That can be the target itself, if the item
  // was close without touching it.
  if (!selected_) return ReturnHome();

  // It shakes its head at the wrong place.
  const double x = item_->X();
  item_->SetX(x - kShakeDistance);
  Animate(item_, kShakeSeconds).X(x).Ease(ease::ElasticOut).OwnedBy(*this).Then([this] {
    ReturnHome();
  });
}

// Running the registration calls the scene's handler and then its remove function, which leads to
// End. The task therefore stays whole until the item has shrunk.
void DragTask::SinkIntoTarget() {
  // Without the hand cursor Draggable refuses a press, so the item cannot be picked up while it
  // sinks.
  item_->SetHandCursor(false);
  Animate(item_, kSinkSeconds)
      .Position(target_->BoundsIn(*item_->Parent()).Center())
      .Scale(0)
      .Ease(ease::BackIn(kSinkOvershoot))
      .OwnedBy(*this)
      .Then([this] { registration_->scene->RunRegistration(registration_); });
}

void DragTask::ReturnHome() {
  Animate(item_, kScaleSeconds).Scale(defScale_);
  Animate(item_, kReturnSeconds).Position(home_).Ease(ease::QuartOut);
  Animate(pointer_, 1.5).ScaleY(0);
  // Clearing both makes the next drag start afresh, with the arrow set straight to its angle
  // instead of turning from the old one.
  selected_ = nullptr;
  onHitbox_ = false;
}

void DragTask::Aim() {
  if (!Flags(item_).isDragging) return;
  const auto [selected, distance] = Select();
  if (selected) {
    TurnArrow(selected);
    ShowNearness(distance);
  } else if (selected_) {
    Animate(pointer_, 1.4).ScaleY(0);
  }
  // This has to come last: until here selected_ is the previous frame's choice, by which TurnArrow
  // tells a new selection from a continued one.
  selected_ = selected;
}

// The target when it is near, or else the nearest hot spot that is.
DragTask::Selection DragTask::Select() const {
  const Point center = item_->Bounds().Center();
  const auto distanceTo = [&](const Node& node) {
    return Helper::distancePoints(center, node.BoundsIn(*item_->Parent()).Center());
  };
  // The target has priority: at a distance of 190 it is chosen even over a button at 20.
  if (distanceTo(target_) < kSelectionRadius) return {target_, distanceTo(target_)};

  // Starting from the radius means that only something closer than 200 can replace the null node.
  Selection nearest{nullptr, kSelectionRadius};
  for (const Handle<Button>& candidate : candidates_) {
    if (!candidate) continue;
    const double distance = distanceTo(candidate);
    if (distance < nearest.distance) nearest = {candidate, distance};
  }
  return nearest;
}

void DragTask::TurnArrow(const Node& selected) {
  const Point center = selected.BoundsIn(*item_->Parent()).Center();
  // The arrow turns with the item it hangs on, so the item's rotation is taken off.
  const double angle = Helper::directionPoints(item_->Position(), center) + 90 - item_->Rotation();
  if (selected_) {
    const double now = pointer_->Rotation();
    // An arrow 100 degrees off turns by 15 in this frame and by 12.75 in the next, so it slows as
    // it closes in.
    pointer_->SetRotation(now + Helper::angleDifference(angle, now) * kArrowTurn);
  } else {
    pointer_->SetRotation(angle);
    Animate(pointer_, 0.4).ScaleY(kArrowShown);
  }
}

void DragTask::ShowNearness(double distance) {
  const bool over = distance < kOverObjectDistance;
  // The exchange stores the new state and yields the old one, so the tweens start only when the
  // distance crosses 50, not in each frame.
  if (over == std::exchange(onHitbox_, over)) return;
  Animate(item_, kScaleSeconds).Scale(defScale_ * (over ? kOverObjectScale : kHeldScale));
  Animate(pointer_, over ? 1.3 : kScaleSeconds).ScaleY(over ? 0 : kArrowShown);
}

}  // namespace game
