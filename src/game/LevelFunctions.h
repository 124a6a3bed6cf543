// The base of every scene, and the language in which scenes are scripted. It keeps the life cycle
// and the steps itself and hands the rest to the members in game/scripting.
//
// Handlers take as many of the offered arguments as they like, and may capture `this`: they end
// with the scene. Anything else that they point at is captured as a Handle.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/ClipFlags.h"
#include "game/Platform.h"
#include "game/elements/Popup.h"
#include "game/scripting/Options.h"
#include "game/scripting/Registration.h"
#include "game/scripting/SceneTimer.h"
#include "game/snapshot/SavedFields.h"
#include "platform/timeline/Symbol.h"

namespace game {

class TextBubble;
class TextButton;
class Textbox;

// Constructing a scene has no effect outside it; it starts when it first joins the display.
class LevelFunctions : public Clip {
 public:
  // An empty scene, or one with a symbol's timeline.
  LevelFunctions();
  explicit LevelFunctions(std::shared_ptr<const platform::Symbol> symbol);
  explicit LevelFunctions(std::string_view symbolName);
  ~LevelFunctions() override;

  // Life cycle. Overrides call the base first; Remove's call it last.
  virtual void Start();
  virtual void Enter();
  virtual void Exit() {}
  virtual void Update();
  virtual void Remove();

  // Steps. An override of SetStep calls the base and then registers the step's handlers.
  virtual void SetStep(int step);
  void GotoStep(int step);
  void GotoNextStepNum() { GotoStep(stepNum + 1); }
  void CompletedLevel();
  void Skip() { CompletedLevel(); }
  // Describes what is going on, in the developer overlay.
  void d(const std::string& text);
  // Tells the touch camera what the story is doing.
  void Cue(const std::string& cue);

  // Hot spots. A button has one click at a time; it shows while it has one.
  void OnClick(Node& button, Handler<Node&> handler, ClickOptions options = {});
  void OnClickButton(Clip& button, Handler<Node&> handler, ClickOptions options = {});
  void AddVisualInteractionToButton(Clip& button, ActiveCheck isActiveCheck = {});
  static bool ButtonHasVisualInteraction(const Clip& clip);
  void GotoLinkOnClick(Node& clip, std::string link);
  void GotoLinkOnClickButton(Clip& clip, std::string link, ActiveCheck isActiveCheck = {});
  RegistrationPtr GetClickCallback(const Node& button) const;
  // Runs the button's handler whatever the checks say; false when it has none.
  bool ExecuteClickCallback(const Node& button);
  // Whether the button has a click, of whichever scene, that would be accepted now.
  static bool AcceptsClick(const Node& button);
  void RemoveClick(const Node& button);
  // For the invisible buttons directly in the scene, or in the clip.
  void RemoveAllClicksOnMC() { RemoveAllClicksOnMC(*this); }
  void RemoveAllClicksOnMC(const Container& clip);

  // Named events, which frame scripts send. A scene has one handler for each name.
  void OnEvent(const std::string& name, Handler<> handler, bool permanent = false);
  void PlaySoundOnEvent(const std::string& eventName, std::string sound, double volume = 1,
                        bool loop = false);
  void RemoveEvent(const std::string& name);
  void SentEvent(const std::string& name);

  // Segments: from a label to the next stop, jump back or last frame. The trigger replaces the
  // script of that end frame, keeping only its stop or jump.
  void OnReachedEndOfAnimationLabel(const FrameRef& label, Clip& clip, Handler<Clip&> handler,
                                    bool permanent = false);
  void OnReachedEndOfAnimation(Clip& clip, Handler<Clip&> handler, bool permanent = false);
  bool IsPlayingInLabel(const std::string& label, Clip& clip);

  // Playback. The forms without a clip, apart from Stop, are the scene's own as a plain clip.
  using Clip::GotoAndPlay;
  using Clip::GotoAndStop;
  using Clip::IsPlaying;
  void GotoAndPlay(Clip& clip, const FrameRef& goal = {});
  void GotoAndStop(Clip& clip, const FrameRef& goal = {});
  void Stop() { Stop(*this); }
  void Stop(Clip& clip);
  bool IsPlaying(Clip& clip) const;

  // Drags. An item can be picked up while it shows the hand cursor.
  void OnDragTo(Clip& item, Node& target, Handler<> handler,
                std::vector<Handle<Button>> buttonsToIgnore = {});
  void OnDrag(Clip& item, Handler<Clip&, const PointerEvent&> onPress = {},
              Handler<Clip&, const PointerEvent&> onRelease = {},
              Handler<Clip&, bool> onUpdate = {});
  static void RemoveDrag(Clip& item);
  static bool CanBePickedUp(const Node& item);

  // Timers, which wait while the scene has a popup open that they were not made under.
  TimerRef OnSecondsPassed(double seconds, Handler<const TimerRef&> handler);
  TimerRef AddTimer(double seconds, Handler<> callback);
  void RemoveTimerObj(const TimerRef& timer);
  void RemoveTimer(int position = -1);  // -1: the newest
  void RemoveTimers();
  TimerRef GetLastTimer() const;
  // Calls for the scene's next update.
  void AddExecuteCallback(Handler<> callback);
  void ExecuteQueuedCallbacks();
  void ClearCallbacks();

  // Popups, by the name of their class.
  Popup& OpenPopup(const std::string& popupClass, PopupHandler onCloseCallback = {},
                   PopupLook look = {});
  // Closes the top popup; or takes away one that is closed already but still shows.
  void ClosePopup(bool instant = false, Popup* popupArg = nullptr);
  static void OnClosePopup(Popup& popup, PopupHandler handler);
  void CanClosePopup(bool canClose, Popup* popup = nullptr);
  static void SetPopupToCloseOnClickAnywhere(Popup& popup, bool closes = true);
  Popup* GetTopPopup() const;
  bool IsPopupOpen() const { return GetTopPopup() != nullptr; }
  void OpenPopupOnClick(Node& button, std::string popupClass, PopupClickOptions options = {});
  void OpenPopupOnClickButton(Clip& button, std::string popupClass, PopupClickOptions options = {});
  void OpenTextPopupOnClick(Node& button, std::string key);

  // Texts, by translation key. Only a bubble is given a parent.
  TextBubble& CreateTextBubble(double x, double y, const std::string& key,
                               const BubbleOptions& options = {});
  void RemoveTextBubble(const Handle<TextBubble>& bubble, bool instant = false);
  std::vector<Handle<TextBubble>> GetTextBubbles() const;
  Textbox& CreateTextbox(const std::string& key, const TextboxStyle& style = {});
  TextButton& CreateTextBoxButton(const std::string& key, TextboxStyle style = {});
  static void RemoveTextBox(Textbox& textbox);
  static TextField& CreateText(const std::string& key, int size = 12, Rgb color = platform::kWhite,
                               platform::TextAlign align = platform::TextAlign::kLeft);

  // Cut-scenes and level snapshots.
  void LockInteraction();
  void UnlockInteraction();
  static void SaveGame();
  static void SetSaving(bool saving);

  // Sound, by the name of its class.
  static void PlayMusic(const std::string& music = {});
  static void StopMusic();
  static void SetMusicVolume(double volume);
  static void FadeMusicTo(double volume, double seconds = 1);
  static void FadeSoundTo(const std::string& sound, double volume, double seconds = 1);
  static void PlaySound(const std::string& sound, double volume = 1, bool loop = false);
  static void StopSound(const std::string& sound);
  static void PlayRandomSound(const std::vector<std::string>& sounds);

  // The one path of every registration; false when a snapshot replay kept it from being installed.
  bool EmbedCallback(Registration registration, const Handler<const RegistrationPtr&>& install);
  // The handler wrapper: runs a registration's handler, and ends it unless it is permanent.
  void RunRegistration(const RegistrationPtr& registration);
  // Calls a handler and says so on the bus, so that clips it started are taken over.
  void ExecuteCallback(const Handler<>& handler);

  bool IsCurrentLevel() const;

  inline static Handle<LevelFunctions> levelMe;     // the scene that receives named events
  inline static bool cinematicBarsPresent = false;  // the interaction lock

  SavedFields savedFields;
  bool& listenToEvents = Saved("listenToEvents", true);  // while it is off no handler runs
  int& levelNum = Saved("levelNum", 0);
  int& stepNum = Saved("stepNum", 0);
  // Numbers the timers of one step or handler.
  int& OnSecondsPassedFiredThisEvent = Saved("OnSecondsPassedFiredThisEvent", 0);
  int& frame = Saved("frame", 0);  // counts updates
  bool& pauseBehindPopup = Saved("pauseBehindPopup", true);
  bool& isMenu = Saved("isMenu", false);  // the title scene
  double scaleOffsetButtonDef;
  double scaleOffsetButton;
  // The hooks of a snapshot replay.
  Handler<> catchEventErrorCatchFunc;
  Function<CatchAnswer(const Registration&)> CatchEventCallback;
  Handler<> CatchEventDoneCallback;  // after a handler that was run at once instead of installed
  int handlersRunAtOnce = 0;         // how deep such runs are nested now

 protected:
  // Declares a field that level snapshots keep: `int& meows = Saved("meows", 0);`
  template <class T>
  T& Saved(std::string name, T initial) {
    return savedFields.Add(std::move(name), std::move(initial));
  }

 private:
  struct Services;

  void Join();

  std::unique_ptr<Services> services_;
  Connection menuToggled_;
};

}  // namespace game
