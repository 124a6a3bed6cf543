/*
 * Holds the click that a scene has put on a button, and keeps the button's look and input in step
 * with whether it may be clicked. Register passes through the scene, which calls Install; a click
 * that AcceptsClick lets through goes back to the scene to be run. For a click that is not
 * permanent, this ends in removeOnClick. A button has one registration at a time, and installing
 * another ends the earlier one.
 */
#include "game/scripting/HotSpot.h"

#include "game/LevelFunctions.h"
#include "game/Main.h"
#include "game/scripting/HandlerRegistry.h"
#include "game/tools/Callback.h"

namespace game {
namespace {

// An invisible button offers itself by being enabled, anything else by the hand cursor.
void Offer(Node& node, bool offered) {
  if (auto* button = dynamic_cast<Button*>(&node)) {
    button->SetEnabled(offered);
  } else {
    node.SetHandCursor(offered);
  }
}

bool HasFeedback(const Node& node) {
  const auto* clip = dynamic_cast<const Clip*>(&node);
  return clip && LevelFunctions::ButtonHasVisualInteraction(*clip);
}

}  // namespace

void HotSpot::Register(LevelFunctions& scene, Node& button, Handler<Node&> handler,
                       const ClickOptions& options) {
  const Handle<Node> handle = button;
  // A handler that has put a new click on its own button keeps that one.
  const auto remove = [handle](const Registration& ended) {
    if (handle && Of(handle).registration_.get() == &ended) Of(handle).removeOnClick();
  };
  scene.EmbedCallback({.type = HandlerType::kOnClick,
                       .id = button.Name(),
                       .permanent = !options.deactivateAfterClick,
                       .clip = handle,
                       .handler = [handle, handler = std::move(handler)] { handler(handle); },
                       .remove = remove},
                      [&](const RegistrationPtr& registration) {
                        Of(button).Install(registration, options);
                        auto* clip = dynamic_cast<Clip*>(&button);
                        if (options.addVisual && clip) {
                          scene.AddVisualInteractionToButton(*clip, options.isActiveCheck);
                        }
                      });
}

RegistrationPtr HotSpot::RegistrationOf(const LevelFunctions& scene) const {
  return registration_ && registration_->scene.Get() == &scene ? registration_ : nullptr;
}

bool HotSpot::AcceptsClick() const {
  if (!registration_ || !registration_->scene || LevelFunctions::cinematicBarsPresent) return false;
  // Main's switch counts only for the current level; another scene takes clicks even while it is
  // off.
  return (Main::me->listenToClick || !registration_->scene->IsCurrentLevel()) && IsActive();
}

void HotSpot::removeOnClick() {
  // Emptied first, so a second call made while the removal is announced finds nothing to end.
  const RegistrationPtr ended = std::exchange(registration_, nullptr);
  if (!ended) return;
  callbackClick_.Disconnect();
  callbackUpdate_.Disconnect();
  ended->clip->SetVisible(false);
  AnnounceRemoval(*ended);
}

void HotSpot::Install(const RegistrationPtr& registration, const ClickOptions& options) {
  removeOnClick();
  registration_ = registration;
  isActiveCheck_ = options.isActiveCheck;
  popupHack_ = options.popupHack;

  Node& button = registration->clip;
  // Needed when an earlier click was replaced, since removeOnClick has just hidden the button.
  button.SetVisible(true);
  button.SetTakesInput(true);
  Offer(button, true);
  callbackUpdate_ = EveryFrame(*this, [this] { updateCheck(); });
  callbackClick_ = button.clicked.Connect(*this, [this] { Click(); });
  // Checked at once, so an inactive button is not on offer until the next frame.
  updateCheck();
}

bool HotSpot::IsActive() const {
  // While a game loads, the check is not asked and the button counts as active.
  return !isActiveCheck_ || Main::loadingGame || isActiveCheck_(registration_->clip);
}

void HotSpot::updateCheck() {
  const Handle<LevelFunctions> scene = registration_->scene;
  if (!scene) return callbackUpdate_.Disconnect();
  Node& button = registration_->clip;
  if (isActiveCheck_) {
    const bool active = IsActive();
    Offer(button, active);
    button.SetTakesInput(active);
    // A button with visual feedback stays in view when inactive; others disappear.
    if (!HasFeedback(button)) button.SetVisible(active);
  }
  const bool listening = Main::me->listenToClick;
  // With clicks off, this withdraws even an active button. With clicks on, a button that has a
  // check keeps the answer given above.
  if (scene->IsCurrentLevel() && (!isActiveCheck_ || !listening)) Offer(button, listening);
}

void HotSpot::Click() {
  if (!AcceptsClick()) return;
  // Keeps the registration alive, since running it can clear registration_ and its clip is still
  // needed below.
  const RegistrationPtr registration = registration_;
  if (popupHack_) Callback::execute(CallbackEvent::preOpenPopup, registration->scene);
  registration->scene->RunRegistration(registration);
  Callback::execute(CallbackEvent::clickedSomething, registration->clip);
}

}  // namespace game
