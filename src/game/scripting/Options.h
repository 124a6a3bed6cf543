// The optional arguments of the scene's operations, by name:
//   OnClick(bell, Ring, kRepeatable);
//   OpenPopup("popupkaart", nullptr, {.fromMouse = false});
#pragma once

#include <utility>

#include "game/Platform.h"

namespace game {

class Popup;

// Is offered the button. While it answers false, the button is hidden and takes no clicks.
using ActiveCheck = Function<bool(Node&)>;
using PopupHandler = Handler<Popup&>;

// For the handlers of named events and of ends of animations.
inline constexpr bool kPermanent = true;
// For a bubble's lifetime and a text box's width.
inline constexpr double kUnlimited = -1;

struct ClickOptions {
  bool deactivateAfterClick = true;
  ActiveCheck isActiveCheck;
  bool addVisual = false;
  bool popupHack = false;  // it opens a popup, so the bus hears of the click beforehand
};

inline const ClickOptions kRepeatable{.deactivateAfterClick = false};
inline ClickOptions RepeatableWhile(ActiveCheck check) { return {false, std::move(check)}; }
inline ClickOptions OnceWhile(ActiveCheck check) { return {true, std::move(check)}; }

struct PopupLook {
  bool drawOutline = true;  // cuts it to a rounded rectangle
  bool fromMouse = true;    // it grows from the pointer, not from the centre
};

struct PopupClickOptions {
  PopupHandler onOpenCallback;
  PopupHandler onCloseCallback;
  ActiveCheck isActiveCheck;
  PopupLook look;
};

struct PromptOptions {
  ActiveCheck isActiveCheck;
  PopupHandler onOpenCallback;
  bool closeOnYes = true;  // when false it stays up, for the handler to take away
};

struct BubbleOptions {
  double secondsToExist = kUnlimited;
  int backgroundFrame = 1;
  int tailFrame = 1;
  Handle<Container> parent;  // default: the top popup, or else the scene
  bool stayInBounds = true;
};

struct TextboxStyle {
  static constexpr double kDrawnSize = 10;

  int backgroundFrame = 1;
  double widthLimit = kUnlimited;
  bool textAsBitmap = true;
  double textSize = kDrawnSize;  // any other is half the size in points
};

}  // namespace game
