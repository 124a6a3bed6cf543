// A clip that a scene opens over a shade. A close-up without code is a plain Popup; a class with
// code derives from it and is registered in the class space.
//
//   popups layer > popupHolderHolder > shade, holder > the popup, closeButton
#pragma once

#include "game/Platform.h"
#include "game/scripting/Options.h"

namespace game {

class LevelFunctions;

class Popup : public Clip {
 public:
  static constexpr double kOpeningSeconds = 1.05;
  // The close button's scale at rest: hiding and pressing it scale it for a while.
  static double CloseButtonScale();

  using Clip::Clip;

  // Right after `context` is set, and once the popup is laid out and on its way.
  virtual void onPreOpenCallbackUser() {}
  virtual void onOpenCallbackUser() {}

  // The position that centres it in the game space when its holder has that scale.
  Point CenteredPosition(double scale = 1) const;
  // Where its opening takes the holder; a later call replaces the goal.
  void GrowTo(Point position, double scale = 1);
  // Cuts it to its present size again, if it was opened with an outline.
  void redrawMask();
  void closeButtonUpdatePosition();
  // Closes the opening scene's top popup.
  void ClosePopupRef() const;

  // Set by the class or by the script that opens it.
  PopupHandler onCloseCallbackUser;
  bool canClickOut = true;
  bool closeOnClickAnywhere = false;
  double closeDelay = 0;
  bool noTweenDown = false;  // it closes by fading only

  // Set by the opening.
  Handle<LevelFunctions> context;
  Handle<Container> popupHolderHolder;
  Handle<Container> holder;  // carries the position, the scale and the mask
  Handle<Node> shade;
  Handle<Clip> closeButton;
  bool openedInMenu = false;
  double originX = 0;
  double originY = 0;

 private:
  friend class PopupStack;

  // In the holder's space.
  Rect ShownArea() const;

  bool closeButtonOnLeft_ = false;
  PopupHandler onCloseCallback_;  // the opener's
  Connection clickListener_;
};

}  // namespace game
