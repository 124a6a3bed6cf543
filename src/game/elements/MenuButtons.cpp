/*
 * Runs the settings button and the icon bars around the menu, and opens and closes the MenuContent
 * panel along with them. Start builds the buttons, lays them out and only then creates the panel,
 * which measures itself against the settings button. A click on that button goes through
 * ToggleMenu, while game events call TweenOut directly; both end in the same state, with menuOpen,
 * panning and the panel changed together. Each icon remembers its resting height from the layout,
 * and the flights move between that height and a point outside the screen.
 */
#include "game/elements/MenuButtons.h"

#include "game/Main.h"
#include "game/controllers/GraphicsController.h"
#include "game/controllers/LevelController.h"
#include "game/controllers/SoundController.h"
#include "game/elements/Fader.h"
#include "game/elements/MenuContent.h"
#include "game/tools/Callback.h"
#include "game/tools/DeviceCapabilities.h"
#include "game/tools/Helper.h"
#include "game/tools/SaveLoader.h"
#include "platform/Device.h"

namespace game {
namespace {

constexpr char kExitPromptName[] = "exit";
constexpr int kExitPicture = 2;

constexpr double kDesktopScale = 1.3;
constexpr double kSpacing = 40;
constexpr double kTouchSpacing = 42;
constexpr double kMargin = 35;
constexpr double kTouchMarginPerScale = kMargin / 1.2;

constexpr double kRestingAlpha = 0.7;
constexpr double kDimmedAlpha = 0.6;
constexpr double kFadeSeconds = 0.4;
constexpr double kOpenRotation = 45;
constexpr double kTurnSeconds = 0.3;
constexpr double kFlightSeconds = 0.4;
constexpr double kFlightStagger = 0.05;
constexpr double kFlightOvershoot = 1.3;
constexpr double kBottomBarLead = 0.3;
constexpr double kSecondsToHearClick = 0.1;

double StaticScale() {
  if (!Main::MOBILE) return kDesktopScale;
  return DeviceCapabilities::isTablet() ? MenuButtons::staticScaleTablet
                                        : MenuButtons::staticScalePhone;
}

void PlayClick(bool on) {
  SoundController::PlaySound(on ? "ClickOnWav" : "ClickOffWav", SoundController::uiVol);
}

// Between its two frames; it answers the one that it then shows.
int Flip(Clip& toggle) {
  toggle.GotoAndStop(toggle.CurrentFrame() == 1 ? 2 : 1);
  return toggle.CurrentFrame();
}

void Quit() {
  // Listeners are told first, while the application is still running.
  Callback::execute(CallbackEvent::CloseApplication);
  TheDevice().Quit();
}

}  // namespace

// iconMargeSides_ is computed from staticScale_, so that member must stay declared before it.
MenuButtons::MenuButtons()
    : staticScale_(StaticScale()),
      iconMargeBetween_(Main::MOBILE ? kTouchSpacing : kSpacing),
      iconMargeSides_(Main::MOBILE ? kTouchMarginPerScale * staticScale_ : kMargin),
      settingsMc_(Add<Container>()) {}

void MenuButtons::Start() {
  CustomFunctions::Start();
  Callback::register_(CallbackEvent::scaledContent, *this, [this] { LayOut(); });
  Callback::register_(CallbackEvent::createdLevel, *this, [this] {
    SetVisible(!LevelController::me->IsInterludeShowing());
    // TweenOut does not turn the button back, so a menu that was closed by an event rather than by
    // a click is put right here.
    settingsButton->SetRotation(0);
  });
  Callback::register_(CallbackEvent::MenuToggled, *this,
                      [this](bool titleVisible) { SetVisible(!titleVisible); });
  Callback::register_(CallbackEvent::DebugGameReset, *this, [this] { TweenOut(); });
  Callback::register_(CallbackEvent::CompletedLevel, *this, [this] { TweenOut(); });

  AddSettingsButton();
  AddViewIcons();
  AddSoundToggle();
  if (!Main::MOBILE) {
    AddFullScreenToggle();
    AddExitButton();
  }
  // Only now, since registering a click shows its button.
  for (const auto* bar : {&topButtons_, &bottomButtons_}) {
    for (const Icon& icon : *bar) icon.clip->SetVisible(false);
  }
  LayOut();

  // Made after the layout, because the panel's fit reads the lower edge of the settings button.
  // Index 0 puts it behind the layer's other children.
  menuContent = Make<MenuContent>();
  menuContent->SetVisible(false);
  GraphicsController::uiShowAll->AddChildAt(menuContent, 0);
}

void MenuButtons::TweenIn() {
  Main::me->canPanAndZoom = false;
  menuOpen = true;
  // OnOpen sets currentView back to the first view, which the next line needs in order to light
  // the right icon.
  menuContent->OnOpen();
  resetButtonsAndSetButtonState(menuContent->currentView);
  FlyIn(topButtons_, 0);
  FlyIn(bottomButtons_, kBottomBarLead);
  menuContent->FadeIn();
  Callback::execute(CallbackEvent::OpenedMenu);
}

void MenuButtons::TweenOut() {
  // Events such as CompletedLevel call this with the menu closed too; without the check they would
  // release panning and announce a close that never took place.
  if (!menuOpen) return;
  menuOpen = false;
  Main::me->canPanAndZoom = true;
  menuContent->OnClose();
  FlyOut(topButtons_);
  FlyOut(bottomButtons_);
  menuContent->FadeOut();
  Callback::execute(CallbackEvent::ClosedMenu);
}

void MenuButtons::NotifyEscPressed() {
  // Each press deals with the topmost thing only. The exit prompt is known by the name that
  // AddExitButton gives it, so a second press on the exit question means yes. On the touch build
  // there is no exit button, and with nothing open the press does nothing.
  if (const Popup* prompt = GetTopPopup(); prompt && prompt->Name() == kExitPromptName) {
    ExecuteClickCallback(prompt->Get<Clip>("butYes"));
  } else if (menuContent->IsPopupOpen()) {
    menuContent->ClosePopup();
  } else if (menuOpen) {
    // Clicks the button instead of calling TweenOut, so that the button also turns back and the
    // click is heard.
    ExecuteClickCallback(settingsButton);
  } else if (exitButton_) {
    ExecuteClickCallback(exitButton_);
  }
}

void MenuButtons::resetButtons() {
  for (const Icon& icon : topButtons_) icon.clip->SetAlpha(kDimmedAlpha);
}

void MenuButtons::resetButtonsAndSetButtonState(const std::string& view) {
  resetButtons();
  // The icons stand in the order of kMenuViews, so a view's index is also its icon's. An unknown
  // name gives an index past the end, and at() throws.
  topButtons_.at(MenuContent::IndexOfView(view)).clip->SetAlpha(1);
}

double MenuButtons::GetBottomButton() const {
  // Measures the inner "button" clip, not the whole symbol around it.
  return settingsButton->Get<Clip>("button").GlobalBounds().Bottom();
}

Clip& MenuButtons::AddButton(std::string_view symbol) {
  Clip& button = settingsMc_.Add<Clip>(symbol);
  button.SetScale(buttonScale);
  return button;
}

void MenuButtons::OnClick(Clip& button, Handler<> handler) {
  OnClickButton(button, std::move(handler), kRepeatable);
}

void MenuButtons::AddSettingsButton() {
  Clip& button = AddButton("SettingsButton");
  settingsButton = button;
  button.SetAlpha(kRestingAlpha);
  const auto fadeTo = [this](double alpha) { Animate(settingsButton, kFadeSeconds).Alpha(alpha); };
  // While the cinematic bars are present, hovering leaves the alpha alone, so a button hidden by
  // LockInteraction does not light up under the pointer.
  button.hoveredIn.Connect(*this, [fadeTo] {
    if (!cinematicBarsPresent) fadeTo(1);
  });
  button.hoveredOut.Connect(*this, [this, fadeTo] {
    // With the menu open the button stays bright after the pointer leaves.
    if (!cinematicBarsPresent && !menuOpen) fadeTo(kRestingAlpha);
  });
  Callback::register_(CallbackEvent::LockInteraction, *this,
                      [fadeTo](bool locked) { fadeTo(locked ? 0 : kRestingAlpha); });

  OnClick(button, [this] { ToggleMenu(); });
  // ToggleMenu plays an on or off click itself, so the standard sound would double it.
  Flags(button).ClickSound.clear();
}

void MenuButtons::AddViewIcons() {
  Clip& levelsButton = AddButton("LevelsButton");
  Clip& achievementsButton = AddButton("AchievementsButton");
  Clip& helpButton = AddButton("HelpButton");
  Clip& languageButton = AddButton("LanguageIconMC");
  Clip& infoButton = AddButton("InfoButton");
  // In the order of kMenuViews.
  topButtons_ = {
      {levelsButton}, {achievementsButton}, {helpButton}, {languageButton}, {infoButton}};
  for (size_t i = 0; i < kMenuViews.size(); ++i) {
    OnClick(topButtons_.at(i).clip, [this, view = std::string(kMenuViews[i])] {
      resetButtonsAndSetButtonState(view);
      // Clicking the icon of the view already shown must not start its entrance again.
      if (menuContent->currentView != view) menuContent->SetToView(view);
    });
  }
}

void MenuButtons::AddSoundToggle() {
  const Handle<Clip> soundButton = AddButton("SoundToggle");
  bottomButtons_.push_back({soundButton});
  OnClick(soundButton, [this, soundButton] {
    // Frame 1 means sound on, so the picture changes at once even when the switch itself waits.
    const bool on = Flip(soundButton) == 1;
    // When turning off, the switch waits 0.1 seconds so that the click can still be heard; when
    // turning on, it comes first, or the click would be lost.
    if (Main::SOUND_ENABLED) {
      Helper::SetTimer(*this, kSecondsToHearClick, [] { Main::me->ToggleSound(); });
    } else {
      Main::me->ToggleSound();
    }
    PlayClick(on);
  });
  Flags(soundButton).ClickSound.clear();
  if (!Main::SOUND_ENABLED) Flip(soundButton);
}

void MenuButtons::AddFullScreenToggle() {
  const Handle<Clip> fullScreenButton = AddButton("FullscreenToggle");
  bottomButtons_.push_back({fullScreenButton});
  OnClick(fullScreenButton, [] {
    // Toggled first, because the saved value and the choice of click both read the new state.
    Main::me->ToggleFullscreen();
    SaveLoader::SetData("fullscreenEnabled", Main::FULLSCREEN);
    PlayClick(Main::FULLSCREEN);
  });
  Flags(fullScreenButton).ClickSound.clear();

  // A developer's key switches it too.
  const auto showState = [fullScreenButton] {
    fullScreenButton->GotoAndStop(Main::FULLSCREEN ? 2 : 1);
  };
  Callback::register_(CallbackEvent::scaledContent, *this, showState);
  showState();
}

void MenuButtons::AddExitButton() {
  exitButton_ = AddButton("ExitButton");
  bottomButtons_.push_back({exitButton_});
  const auto askAboutExit = [](Popup& prompt) {
    prompt.SetName(kExitPromptName);
    prompt.Get<Clip>("icon").GotoAndStop(kExitPicture);
  };
  // The prompt stays open after yes, and the application quits only once the fade covers the
  // screen.
  OpenPromptOnClick(exitButton_, [] { Fader::Transition(&Quit); },
                    {.onOpenCallback = askAboutExit, .closeOnYes = false});
}

void MenuButtons::ToggleMenu() {
  // Read before the change, so opening plays the on click; the rotation below reads the flag after
  // the change.
  PlayClick(!menuOpen);
  if (menuOpen) {
    TweenOut();
  } else {
    TweenIn();
  }
  Animate(settingsButton, kTurnSeconds)
      .Rotation(menuOpen ? kOpenRotation : 0)
      .Ease(ease::BackOut());
}

void MenuButtons::LayOut() {
  const Rect frame = Main::rectDevice.Inflated(-iconMargeSides_);
  // Divides out the parent's scale, so the scene's size on screen stays fixed: with staticScale_ 3
  // under a parent scaled by 2, it is set to 1.5. The positions that follow are converted through
  // this scale, so it has to be set first.
  SetScale(staticScale_ / Parent()->ScaleX());
  settingsMc_.SetPosition(GlobalToLocal({frame.Right(), frame.y}));
  LayOutBar(topButtons_, {frame.Center().x, frame.y});
  // On the touch build the bar holds only the sound icon, which therefore sits exactly at the left
  // margin.
  LayOutBar(bottomButtons_, {Main::MOBILE ? frame.x : frame.Center().x, frame.Bottom()});
}

void MenuButtons::LayOutBar(std::vector<Icon>& bar, Point screenCenter) {
  Point place = settingsMc_.GlobalToLocal(screenCenter);
  // Steps back half the bar's width to centre it: five icons 40 apart start 80 left of the centre
  // and end 80 right of it. The bar must hold at least one icon, as size() - 1 is unsigned.
  place.x -= iconMargeBetween_ * static_cast<double>(bar.size() - 1) / 2;
  for (Icon& icon : bar) {
    FinishTweens(icon.clip);  // a flight would end at the old edge
    icon.clip->SetPosition(place);
    // FlyIn returns the icon to this height, so it has to be renewed with every layout.
    icon.origY = place.y;
    place.x += iconMargeBetween_;
  }
}

// Just past the bar's own edge of the screen.
double MenuButtons::HiddenY(const std::vector<Icon>& bar) const {
  const Rect outside = Main::rectDevice.Inflated(iconMargeSides_);
  // The bar is recognised by its address, so callers must pass the member itself and not a copy.
  return settingsMc_.GlobalToLocal({0, &bar == &topButtons_ ? outside.y : outside.Bottom()}).y;
}

// The top bar moves from the left, the bottom bar from the right.
double MenuButtons::DelayOf(const std::vector<Icon>& bar, size_t index) const {
  // With five icons on top the delays run from 0 to 0.2 seconds; with three at the bottom they are
  // 0.1, 0.05 and 0.
  return kFlightStagger *
         static_cast<double>(&bar == &topButtons_ ? index : bar.size() - 1 - index);
}

void MenuButtons::FlyIn(const std::vector<Icon>& bar, double lead) {
  for (size_t i = 0; i < bar.size(); ++i) {
    Clip& icon = bar[i].clip;
    // Also drops a flight out that is still running, whose last step would hide the icon again.
    StopTweens(icon);
    icon.SetVisible(true);
    icon.SetY(HiddenY(bar));
    Animate(icon, kFlightSeconds)
        .Y(bar[i].origY)
        .Delay(lead + DelayOf(bar, i))
        .Ease(ease::BackOut(kFlightOvershoot));
  }
}

void MenuButtons::FlyOut(const std::vector<Icon>& bar) {
  for (size_t i = 0; i < bar.size(); ++i) {
    const Handle<Clip> icon = bar[i].clip;
    StopTweens(icon);
    Animate(icon, kFlightSeconds).Y(HiddenY(bar)).Delay(DelayOf(bar, i)).Then([icon] {
      icon->SetVisible(false);
    });
  }
}

}  // namespace game
