// The click that a scene has registered on a button. It is attached to the button and so goes
// with it, whether that is in the scene, in a popup or anywhere else.
#pragma once

#include "game/Platform.h"
#include "game/scripting/Options.h"
#include "game/scripting/Registration.h"

namespace game {

class HotSpot : public Object {
 public:
  static HotSpot& Of(const Node& button) { return button.Attached<HotSpot>(); }
  static void Register(LevelFunctions& scene, Node& button, Handler<Node&> handler,
                       const ClickOptions& options);

  // Null unless that scene has a click on the button.
  RegistrationPtr RegistrationOf(const LevelFunctions& scene) const;
  bool AcceptsClick() const;
  // Ends the registration and hides the button.
  void removeOnClick();

 private:
  void Install(const RegistrationPtr& registration, const ClickOptions& options);
  bool IsActive() const;
  void updateCheck();
  void Click();

  RegistrationPtr registration_;
  Connection callbackClick_;
  Connection callbackUpdate_;  // runs updateCheck on every display frame
  ActiveCheck isActiveCheck_;
  bool popupHack_ = false;
};

}  // namespace game
