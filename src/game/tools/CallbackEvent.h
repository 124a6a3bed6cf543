// Every event of the bus, with the arguments that it offers. Callback works on them.
#pragma once

#include <string>
#include <vector>

#include "game/Platform.h"

namespace game {

class CustomFunctions;
class LevelFunctions;
class Popup;
class TextBubble;
class Textbox;
struct Registration;

template <class... Args>
using Event = platform::Signal<Args...>;

// An event whose handlers answer a text with a text.
struct Question {
  Event<const std::string&, std::vector<std::string>&> asked;
};

class CallbackEvent {
  using Text = const std::string&;

 public:
  // The game root.
  static inline Event<> InitedMain;
  static inline Event<> restartGame;
  static inline Event<> exitGame;
  static inline Event<> reset;
  static inline Event<> CloseApplication;
  static inline Event<> scaledContent;
  static inline Event<> AdvancedFrame;
  static inline Event<> AdvancedFrame2;
  static inline Event<bool, bool> SetListenToClick;      // the new flag, the previous one
  static inline Event<double, double> overlayFadeStart;  // target alpha, seconds

  // Scenes coming and going.
  static inline Event<int> preGotoLevel;
  static inline Event<CustomFunctions&> preCreatedLevel;
  static inline Event<CustomFunctions&> createdLevel;
  static inline Event<CustomFunctions&> preDestroyedLevel;
  static inline Event<> destroyedLevel;
  static inline Event<int, Text> CompletedLevel;  // number, level type
  static inline Event<bool> MenuToggled;          // the title scene is visible

  // What happens in a scene.
  static inline Event<int> SetStep;
  static inline Event<int> LevelSetStep;
  static inline Event<LevelFunctions&> preOpenPopup;
  static inline Event<Popup&, LevelFunctions&> openedPopup;
  static inline Event<Popup&, LevelFunctions&> closedPopup;
  static inline Event<Node&> clickedSomething;
  static inline Event<Clip&, Node&> StartOnDragTo;  // item, target
  static inline Event<Clip&, Node&> EndOnDragTo;
  static inline Event<bool> LockInteraction;
  static inline Event<int> FoundSecret;
  static inline Event<> CatBye;
  static inline Event<> PemboTobyHug;

  // A scene's handlers.
  static inline Event<LevelFunctions&> ExecutedCallback;
  static inline Event<const Registration&> PreSetCallbackForEvent;
  static inline Event<const Registration&> SetCallbackForEvent;
  static inline Event<const Registration&> PreExecuteCallbackForEvent;
  static inline Event<const Registration&> ExecutedCallbackForEvent;
  static inline Event<const Registration&> RemovedCallbackForEvent;

  // Texts.
  static inline Event<TextBubble&> MadeTextbox;
  static inline Event<TextBubble&, int> SetTail;       // tail frame
  static inline Event<Textbox&, Text> CreatedTextbox;  // translation key
  static inline Event<Textbox&> RemovedTextbox;
  static inline Event<Text> ChangedLanguage;    // short code
  static inline Question prePopulateTextfield;  // a key; the answer is the key to show instead

  // The menu.
  static inline Event<> OpenedMenu;
  static inline Event<> ClosedMenu;
  static inline Event<Text> SwitchedMenuView;
  static inline Event<Text> buttonClicked;
  static inline Event<> DebugGameReset;
  static inline Event<> DebugLevelsUnlock;

  // The touch camera.
  static inline Event<Point> didTap;                // on the screen
  static inline Event<double> zoomed;               // relative factor
  static inline Event<Clip&, double> FollowObject;  // zoom
  static inline Event<> UnfollowObject;
  static inline Event<> ResetZoom;
  static inline Event<Text, LevelFunctions*> MobileEvent;  // cue, the sending scene or null
};

}  // namespace game
