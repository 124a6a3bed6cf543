/*
 * Gives a scene its life cycle and numbered steps, and forwards the scripting calls to helpers
 * that live as long as the scene. Joining the display leads through Join and Start to Enter and
 * then step 0; after that each Update runs due timers and queued calls, which in turn register
 * clicks, open popups or move to another step. Remove undoes what the scene left in shared places
 * such as the music, the effects layer and the interaction lock. Main's static switches decide
 * which path some calls take: replayed or normal start, own or built-in playback, silent loading.
 */
#include "game/LevelFunctions.h"

#include "game/CustomFunctions.h"
#include "game/Main.h"
#include "game/controllers/DebugController.h"
#include "game/controllers/GraphicsController.h"
#include "game/controllers/LevelController.h"
#include "game/controllers/PlaybackController.h"
#include "game/controllers/SaveController.h"
#include "game/controllers/SoundController.h"
#include "game/elements/Fader.h"
#include "game/elements/TextBubble.h"
#include "game/elements/Textbox.h"
#include "game/scripting/AnimationTriggers.h"
#include "game/scripting/Bubbles.h"
#include "game/scripting/ButtonFeedback.h"
#include "game/scripting/DragTask.h"
#include "game/scripting/Draggable.h"
#include "game/scripting/HandlerRegistry.h"
#include "game/scripting/HotSpot.h"
#include "game/scripting/InteractionLock.h"
#include "game/scripting/NamedEvents.h"
#include "game/scripting/PopupStack.h"
#include "game/scripting/SceneTimers.h"
#include "game/scripting/TextPopup.h"
#include "game/scripting/Texts.h"
#include "game/tools/Callback.h"
#include "game/tools/Helper.h"
#include "platform/Device.h"
#include "platform/timeline/ClassSpace.h"

namespace game {
namespace {

// Handed to the playback controller by Start for levels of type kOrvelType only; other types leave
// the rate as it is.
constexpr double kGardenFramerate = 30;
// The constructor picks one of these two by Main::MOBILE, so that switch must be settled before a
// scene is constructed.
constexpr double kDesktopScaleOffset = 0.1;
constexpr double kTouchScaleOffset = 0.23;

}  // namespace

// Each helper receives the scene while the scene is still being constructed. The saved fields
// exist by then, being declared before services_, but services_ itself is not set yet, so no
// helper's constructor may call a scene method that goes through it. Destruction runs from bubbles
// back to registry, so the registry outlives the others.
struct LevelFunctions::Services {
  explicit Services(LevelFunctions& scene)
      : registry(scene),
        events(scene),
        triggers(scene),
        timers(scene),
        popups(scene),
        bubbles(scene) {}

  HandlerRegistry registry;
  NamedEvents events;
  AnimationTriggers triggers;
  SceneTimers timers;
  PopupStack popups;
  Bubbles bubbles;
};

// Life cycle and steps

LevelFunctions::LevelFunctions() : LevelFunctions(std::make_shared<const platform::Symbol>()) {}

LevelFunctions::LevelFunctions(std::string_view symbolName)
    : LevelFunctions(Classes().GetSymbol(symbolName)) {}

// scaleOffsetButton copies scaleOffsetButtonDef, which works because the header declares the Def
// field first; members are initialised in the order of declaration, whatever the order written
// here.
LevelFunctions::LevelFunctions(std::shared_ptr<const platform::Symbol> symbol)
    : Clip(std::move(symbol)),
      scaleOffsetButtonDef(Main::MOBILE ? kTouchScaleOffset : kDesktopScaleOffset),
      scaleOffsetButton(scaleOffsetButtonDef),
      services_(std::make_unique<Services>(*this)) {
  // Join is connected once, so a scene that is taken off and added again does not start a second
  // time, while Remove runs at each removal. Both are called through lambdas after construction,
  // so the overrides of a derived scene are the ones that run.
  addedToStage.ConnectOnce(*this, [this] { Join(); });
  removedFromStage.Connect(*this, [this] { Remove(); });
}

// Defined here because unique_ptr can only delete Services where the struct is complete.
LevelFunctions::~LevelFunctions() = default;

// levelNum must be set before the scene joins the display, since the name is built from it here: 3
// gives "level3". While preventNextStepHack is on, Start is left out, and with it the frame rate
// and step 0; whoever set the switch has to bring the scene to its step.
void LevelFunctions::Join() {
  SetName("level" + std::to_string(levelNum));
  if (Main::preventNextStepHack) {
    Enter();
  } else {
    Start();
  }
}

// Enter comes before SetStep because it disables and hides the scene's buttons. The other way
// round it would switch off the ones that step 0 has just given a click.
void LevelFunctions::Start() {
  if (LevelController::me->currentLevelType == kOrvelType) {
    PlaybackController::me->SetFps(kGardenFramerate);
  }
  Enter();
  d("START");
  SetStep(0);
}

void LevelFunctions::Enter() {
  for (Button* button : ChildrenOfType<Button>()) {
    button->SetEnabled(false);
    button->SetVisible(false);
  }
  if (Main::CUSTOM_PLAYBACK) PlaybackController::me->CheckMcs(*this);
  // Only the scene in levelMe follows the menu, so levelMe has to be set before Enter runs. The
  // connection test keeps a repeated Enter from registering the handler twice.
  if (levelMe.Get() != this || menuToggled_.IsConnected()) return;
  menuToggled_ = Callback::register_(CallbackEvent::MenuToggled, *this, [](bool titleShows) {
    GraphicsController::effects->SetVisible(!titleShows);
  });
}

// Timers go first, so a call that a timer's handler queues can still run in this same update. The
// counter rises last: during the first update handlers read frame 0, during the second 1.
void LevelFunctions::Update() {
  services_->timers.RunDue();
  ExecuteQueuedCallbacks();
  ++frame;
}

// Click listening, music, the interaction lock and the effects layer are shared by all scenes and
// do not disappear with this one, so they are reset here for the next. Overrides do their own
// clean-up first, while the scene's timers, clicks and popups are still there.
void LevelFunctions::Remove() {
  Main::me->SetListenToClick(true);
  StopTweens(*this);
  StopMusic();
  RemoveAllClicksOnMC();
  RemoveTimers();
  UnlockInteraction();
  while (IsPopupOpen()) ClosePopup(true);
  Callback::unregister(menuToggled_);
  GraphicsController::effects->RemoveChildren();
}

// Both fields are written before the events go out, so listeners and the handlers that an override
// registers see the new step and a timer numbering that starts again from 0. LevelSetStep is sent
// for LevelController's current level only; SetStep is sent for other scenes too, such as the
// title.
void LevelFunctions::SetStep(int step) {
  stepNum = step;
  OnSecondsPassedFiredThisEvent = 0;
  if (IsCurrentLevel()) Callback::execute(CallbackEvent::LevelSetStep, step);
  Callback::execute(CallbackEvent::SetStep, step);
  // The controller exists in developer mode only, hence the test for null here and in d.
  if (DebugController::me) DebugController::me->SetTextStep(std::to_string(step));
}

// Story code moves on through here, so a replay can hold it back with preventNextStepHack; a
// direct SetStep still takes effect.
void LevelFunctions::GotoStep(int step) {
  if (!Main::preventNextStepHack) SetStep(step);
}

// The event goes out before the end is checked: Main answers it by storing n + 1 as the level to
// continue with, and CompletedGame then puts 1 in its place. With 10 levels, finishing 9 leads to
// the next level, and finishing 10 to CompletedGame.
void LevelFunctions::CompletedLevel() {
  d("REACHED END");
  LevelController& levels = *LevelController::me;
  Callback::execute(CallbackEvent::CompletedLevel, levels.currentLevelInt, levels.currentLevelType);
  if (levels.currentLevelInt >= LevelController::LevelCount()) return Main::CompletedGame();
  // A fade that is already running is used as it is, instead of starting a second one on top. The
  // callback below looks up LevelController::me and captures nothing of the scene, so it does not
  // depend on the scene still existing.
  if (Fader::IsInTransition()) return levels.NextLevelTransition();
  Fader::Transition([] { LevelController::me->NextLevelTransition(); });
}

void LevelFunctions::d(const std::string& text) {
  if (DebugController::me) DebugController::me->SetTextDescription(text);
}

void LevelFunctions::Cue(const std::string& cue) {
  Callback::execute(CallbackEvent::MobileEvent, cue, this);
}

bool LevelFunctions::IsCurrentLevel() const {
  return LevelController::me->currentLevel.Get() == this;
}

// The handler registry

bool LevelFunctions::EmbedCallback(Registration registration,
                                   const Handler<const RegistrationPtr&>& install) {
  return services_->registry.Embed(std::move(registration), install);
}

void LevelFunctions::RunRegistration(const RegistrationPtr& registration) {
  services_->registry.Run(registration);
}

void LevelFunctions::ExecuteCallback(const Handler<>& handler) {
  services_->registry.Execute(handler);
}

// Hot spots

void LevelFunctions::OnClick(Node& button, Handler<Node&> handler, ClickOptions options) {
  HotSpot::Register(*this, button, std::move(handler), options);
}

// The options are a copy, so setting addVisual does not reach the caller's own.
void LevelFunctions::OnClickButton(Clip& button, Handler<Node&> handler, ClickOptions options) {
  options.addVisual = true;
  OnClick(button, std::move(handler), std::move(options));
}

// Takes scaleOffsetButton and not the Def value, so a scene that changes it gives the new size to
// the buttons it dresses afterwards.
void LevelFunctions::AddVisualInteractionToButton(Clip& button, ActiveCheck isActiveCheck) {
  button.Add<ButtonFeedback>(button, scaleOffsetButton, std::move(isActiveCheck));
}

// The feedback is a child of the button, recognised by its name alone.
bool LevelFunctions::ButtonHasVisualInteraction(const Clip& clip) {
  return clip.FindChild(ButtonFeedback::kName) != nullptr;
}

void LevelFunctions::GotoLinkOnClick(Node& clip, std::string link) {
  // The handler owns its copy of the link, because the click comes long after the caller's string
  // may be gone. Being repeatable, it opens the link on later clicks too.
  OnClick(
      clip, [link = std::move(link)] { TheDevice().OpenLink(link); }, kRepeatable);
}

void LevelFunctions::GotoLinkOnClickButton(Clip& clip, std::string link,
                                           ActiveCheck isActiveCheck) {
  GotoLinkOnClick(clip, std::move(link));
  AddVisualInteractionToButton(clip, std::move(isActiveCheck));
}

// Finds this scene's registration only; a click that another scene put on the button gives null.
// RemoveClick relies on this to leave such clicks alone.
RegistrationPtr LevelFunctions::GetClickCallback(const Node& button) const {
  return HotSpot::Of(button).RegistrationOf(*this);
}

// The result comes from the pointer taken before the run, so it stays true when the run itself
// ends the click.
bool LevelFunctions::ExecuteClickCallback(const Node& button) {
  const RegistrationPtr registration = GetClickCallback(button);
  if (registration) RunRegistration(registration);
  return registration != nullptr;
}

bool LevelFunctions::AcceptsClick(const Node& button) { return HotSpot::Of(button).AcceptsClick(); }

void LevelFunctions::RemoveClick(const Node& button) {
  if (GetClickCallback(button)) HotSpot::Of(button).removeOnClick();
}

// OnClick accepts any Node, but only Buttons are visited here; a click on another kind of node has
// to be removed by RemoveClick.
void LevelFunctions::RemoveAllClicksOnMC(const Container& clip) {
  for (const Button* button : clip.ChildrenOfType<Button>()) RemoveClick(*button);
}

// Named events

void LevelFunctions::OnEvent(const std::string& name, Handler<> handler, bool permanent) {
  services_->events.Register(name, std::move(handler), permanent);
}

// Takes up the scene's one handler for this event name, and stays registered so that the sound
// plays each time the event is sent.
void LevelFunctions::PlaySoundOnEvent(const std::string& eventName, std::string sound,
                                      double volume, bool loop) {
  const auto play = [sound = std::move(sound), volume, loop] { PlaySound(sound, volume, loop); };
  OnEvent(eventName, play, kPermanent);
}

void LevelFunctions::RemoveEvent(const std::string& name) { services_->events.Remove(name); }

void LevelFunctions::SentEvent(const std::string& name) { services_->events.Deliver(name); }

// Segments and playback

void LevelFunctions::OnReachedEndOfAnimationLabel(const FrameRef& label, Clip& clip,
                                                  Handler<Clip&> handler, bool permanent) {
  services_->triggers.Arm(label, clip, std::move(handler), permanent);
}

// The segment is fixed by the frame the clip is on at this moment, so move the clip before
// calling. With the clip on frame 12 and the next stop on 40, the handler belongs to frame 40.
void LevelFunctions::OnReachedEndOfAnimation(Clip& clip, Handler<Clip&> handler, bool permanent) {
  OnReachedEndOfAnimationLabel(clip.CurrentFrame(), clip, std::move(handler), permanent);
}

bool LevelFunctions::IsPlayingInLabel(const std::string& label, Clip& clip) {
  return services_->triggers.IsPlayingInLabel(label, clip);
}

// This, GotoAndStop and IsPlaying test the same switch, so a clip is started and queried by the
// same player.
void LevelFunctions::GotoAndPlay(Clip& clip, const FrameRef& goal) {
  if (!Main::CUSTOM_PLAYBACK) return clip.GotoAndPlay(goal);
  PlaybackController::me->GotoAndPlay(clip, goal);
}

void LevelFunctions::GotoAndStop(Clip& clip, const FrameRef& goal) {
  if (!Main::CUSTOM_PLAYBACK) return clip.GotoAndStop(goal);
  PlaybackController::me->GotoAndStop(clip, goal);
}

void LevelFunctions::Stop(Clip& clip) { PlaybackController::me->GotoAndStop(clip, {}); }

bool LevelFunctions::IsPlaying(Clip& clip) const {
  return Main::CUSTOM_PLAYBACK ? PlaybackController::me->IsPlaying(clip) : clip.IsPlaying();
}

// Drags

void LevelFunctions::OnDragTo(Clip& item, Node& target, Handler<> handler,
                              std::vector<Handle<Button>> buttonsToIgnore) {
  DragTask::Register(*this, item, target, std::move(handler), buttonsToIgnore);
}

// The drag is reached through the item and not through the scene, which is why RemoveDrag and
// CanBePickedUp can be static.
void LevelFunctions::OnDrag(Clip& item, Handler<Clip&, const PointerEvent&> onPress,
                            Handler<Clip&, const PointerEvent&> onRelease,
                            Handler<Clip&, bool> onUpdate) {
  Draggable::Of(item).Start(*this, item,
                            {std::move(onPress), std::move(onRelease), std::move(onUpdate)});
}

void LevelFunctions::RemoveDrag(Clip& item) { Draggable::Of(item).onRemoveDrag(); }

bool LevelFunctions::CanBePickedUp(const Node& item) { return Draggable::Of(item).CanBePickedUp(); }

// Timers and queued calls

TimerRef LevelFunctions::OnSecondsPassed(double seconds, Handler<const TimerRef&> handler) {
  return services_->timers.Register(seconds, std::move(handler));
}

TimerRef LevelFunctions::AddTimer(double seconds, Handler<> callback) {
  return services_->timers.Add(seconds, std::move(callback));
}

void LevelFunctions::RemoveTimerObj(const TimerRef& timer) { services_->timers.Remove(timer); }

void LevelFunctions::RemoveTimer(int position) { services_->timers.RemoveAt(position); }

void LevelFunctions::RemoveTimers() { services_->timers.Clear(); }

TimerRef LevelFunctions::GetLastTimer() const { return services_->timers.Last(); }

// The call waits for the queue to be run, which Update does after the timers; calling
// ExecuteQueuedCallbacks by hand runs it earlier.
void LevelFunctions::AddExecuteCallback(Handler<> callback) {
  services_->timers.Enqueue(std::move(callback));
}

void LevelFunctions::ExecuteQueuedCallbacks() { services_->timers.RunQueue(); }

void LevelFunctions::ClearCallbacks() { services_->timers.ClearQueue(); }

// Popups

Popup& LevelFunctions::OpenPopup(const std::string& popupClass, PopupHandler onCloseCallback,
                                 PopupLook look) {
  return services_->popups.Open(popupClass, std::move(onCloseCallback), look);
}

// A popup that is passed in goes straight to the static Dismiss and leaves the scene's stack out
// of it; without one, the stack closes its top.
void LevelFunctions::ClosePopup(bool instant, Popup* popupArg) {
  if (popupArg) return PopupStack::Dismiss(*popupArg, instant);
  services_->popups.CloseTop(instant);
}

// There is one such handler for each popup, so a later call replaces the earlier one.
void LevelFunctions::OnClosePopup(Popup& popup, PopupHandler handler) {
  popup.onCloseCallbackUser = std::move(handler);
}

void LevelFunctions::CanClosePopup(bool canClose, Popup* popup) {
  services_->popups.AllowClosing(canClose, popup);
}

void LevelFunctions::SetPopupToCloseOnClickAnywhere(Popup& popup, bool closes) {
  popup.closeOnClickAnywhere = closes;
}

Popup* LevelFunctions::GetTopPopup() const { return services_->popups.Top(); }

void LevelFunctions::OpenPopupOnClick(Node& button, std::string popupClass,
                                      PopupClickOptions options) {
  // Runs at click time, so it holds its own copies of the class name and the options.
  const auto open = [this, popupClass = std::move(popupClass), options] {
    Popup& popup = OpenPopup(popupClass, nullptr, options.look);
    if (options.onOpenCallback) {
      // Going through ExecuteCallback lets clips that the callback starts be taken over. The mask
      // is redrawn afterwards, as the callback may have changed what the popup contains.
      ExecuteCallback([&] { options.onOpenCallback(popup); });
      popup.redrawMask();
    }
    // Set after onOpenCallback, so it wins over a close handler which that callback gave the
    // popup.
    if (options.onCloseCallback) OnClosePopup(popup, options.onCloseCallback);
  };
  OnClick(
      button, open,
      {.deactivateAfterClick = false, .isActiveCheck = options.isActiveCheck, .popupHack = true});
}

// The options are copied, not moved, into the first call because their check is needed again: the
// click and the visual feedback must agree on when the button is active.
void LevelFunctions::OpenPopupOnClickButton(Clip& button, std::string popupClass,
                                            PopupClickOptions options) {
  OpenPopupOnClick(button, std::move(popupClass), options);
  AddVisualInteractionToButton(button, options.isActiveCheck);
}

void LevelFunctions::OpenTextPopupOnClick(Node& button, std::string key) {
  RegisterTextPopup(*this, button, std::move(key));
}

// Texts

TextBubble& LevelFunctions::CreateTextBubble(double x, double y, const std::string& key,
                                             const BubbleOptions& options) {
  return services_->bubbles.Create({x, y}, key, options);
}

void LevelFunctions::RemoveTextBubble(const Handle<TextBubble>& bubble, bool instant) {
  services_->bubbles.Remove(bubble, instant);
}

std::vector<Handle<TextBubble>> LevelFunctions::GetTextBubbles() const {
  return services_->bubbles.Live();
}

Textbox& LevelFunctions::CreateTextbox(const std::string& key, const TextboxStyle& style) {
  return MakeTextbox(key, style);
}

TextButton& LevelFunctions::CreateTextBoxButton(const std::string& key, TextboxStyle style) {
  return MakeTextButton(key, style);
}

// Only announces the removal; taking the box off is up to the listeners. A box without a parent,
// never shown or already taken off, sends nothing.
void LevelFunctions::RemoveTextBox(Textbox& textbox) {
  if (textbox.Parent()) Callback::execute(CallbackEvent::RemovedTextbox, textbox);
}

TextField& LevelFunctions::CreateText(const std::string& key, int size, Rgb color,
                                      platform::TextAlign align) {
  return MakeText(key, size, color, align);
}

// Cut-scenes, snapshots and sound

void LevelFunctions::LockInteraction() { SetInteractionLock(true); }

void LevelFunctions::UnlockInteraction() { SetInteractionLock(false); }

void LevelFunctions::SaveGame() { SaveController::SaveQueued(); }

// The flag is static, so it outlasts the scene: one that turns saving off should turn it on again.
void LevelFunctions::SetSaving(bool saving) { SaveController::doSave = saving; }

void LevelFunctions::PlayMusic(const std::string& music) { SoundController::PlayMusic(music); }

void LevelFunctions::StopMusic() { SoundController::StopMusic(); }

void LevelFunctions::SetMusicVolume(double volume) { SoundController::SetMusicVolume(volume); }

void LevelFunctions::FadeMusicTo(double volume, double seconds) {
  SoundController::FadeMusicTo(volume, seconds);
}

void LevelFunctions::FadeSoundTo(const std::string& sound, double volume, double seconds) {
  SoundController::FadeSoundTo(sound, volume, seconds);
}

// While a game is loading the sound is dropped, not postponed, so steps that are run through
// quickly stay silent. PlaySoundOnEvent and PlayRandomSound pass through here as well; music does
// not.
void LevelFunctions::PlaySound(const std::string& sound, double volume, bool loop) {
  if (!Main::loadingGame) SoundController::PlaySound(sound, volume, loop);
}

void LevelFunctions::StopSound(const std::string& sound) { SoundController::StopSound(sound); }

// An empty list plays nothing, so choose is given at least one entry. The pick plays once at full
// volume.
void LevelFunctions::PlayRandomSound(const std::vector<std::string>& sounds) {
  if (!sounds.empty()) PlaySound(Helper::choose(sounds));
}

}  // namespace game
