/*
 * Runs the reset buttons through two states, folded in and folded out, kept in foldedOut_. A click
 * on the single button folds out the pair; a press elsewhere, another menu view or the end of a
 * level folds it in again. Buttons are mostly hidden by alpha, so the click checks read the alpha
 * to refuse those not shown. The pair open prompts, whose confirmation runs ResetChapter or
 * ResetAll. OnOpen sets the resting state and OpenedMenu then adapts it to the title scene or a
 * garden.
 */
#include "game/elements/menu/ResetControls.h"

#include "game/Main.h"
#include "game/controllers/LevelController.h"
#include "game/controllers/MenuController.h"
#include "game/controllers/SaveController.h"
#include "game/controllers/SoundController.h"
#include "game/elements/Fader.h"
#include "game/elements/MenuButtons.h"
#include "game/elements/MenuContent.h"
#include "game/elements/Textbox.h"
#include "game/elements/menu/MenuView.h"
#include "game/tools/Callback.h"
#include "game/tools/SaveLoader.h"

namespace game {
namespace {

constexpr double kReachOfPair = 16;

constexpr double kUnfoldDelay = 0.01;
constexpr double kHideFoldOutSeconds = 0.2;
constexpr double kShowPairSeconds = 0.3;
constexpr double kPairPopDelay = 0.1;
constexpr double kShowFoldOutSeconds = 0.4;
constexpr double kFoldOutPopDelay = 0.08;
constexpr double kHidePairSeconds = 0.13;
constexpr double kSlideSeconds = 0.7;

bool HasProgress() {
  return SaveLoader::GetData(LevelController::me->GetCurrentLevelString()).Number() > 0;
}

// The overshoot swells it to about 1.056 of its size.
void Pop(Node& button, double delay) {
  // With an overshoot of 40 the curve passes its goal by about 5.6 times the distance travelled.
  // That distance is 0.01 of the size, hence a swell of about 0.056. Starting from 0.9 would make
  // it ten times as large.
  constexpr double kFrom = 0.99;
  constexpr double kSeconds = 0.45;
  constexpr double kOvershoot = 40;
  button.SetScale(kFrom * MenuView::targetScale);
  Animate(button, kSeconds)
      .Scale(MenuView::targetScale)
      .Delay(delay)
      .Ease(ease::BackOut(kOvershoot));
}

// A button at alpha 0 is still in place, so its prompt has to be refused by this check. During a
// fade the button already counts as shown.
ActiveCheck WhileShown(Node& button) {
  return [button = Handle(button)] { return button->Alpha() != 0; };
}

void ResetChapter() {
  SaveController::ClearLevelSave();
  LevelController::me->ResetLevel();
  MenuButtons::me->TweenOut();
}

// The language and the switches for sound and full screen stay.
void ResetMiscStats() {
  for (const char* key : {"completedLevels", "completedLevelsOrvel", "shownRating", "shownTutorial",
                          "clickedTextAfterTip", "debug"}) {
    SaveLoader::SetData(key, false);
  }
}

// The prompt is opened with closeOnYes off, so it is still there when this runs. It is faded out
// here and closed in the callback given to the transition, together with the actual reset.
void ResetAll(Popup& prompt) {
  constexpr double kRise = 10;
  constexpr double kRiseSeconds = 0.7;
  constexpr double kDarkenSeconds = 1.2;
  Animate(prompt, kRiseSeconds).Alpha(0).Y(prompt.Y() - kRise).Ease(ease::QuintOut);

  // The callback runs after this function may have returned, so it keeps a handle instead of the
  // reference.
  const auto startAfresh = [prompt = Handle(prompt)] {
    MenuContent::me->ClosePopup(true, &*prompt);
    MenuButtons::me->TweenOut();
    Main::ResetLevels();
    Main::RestartGameExcludingSave();
    MenuContent::ResetSecrets();
    ResetMiscStats();
  };
  Fader::Transition(startAfresh, kDarkenSeconds);
}

}  // namespace

ResetControls::ResetControls(MenuContent& panel)
    : panel_(panel),
      restartLevelButHolderLevel_(MenuView::AddTextButton(*this, "Menu_resetChapter")),
      restartGameButHolderLevel_(MenuView::AddTextButton(*this, "Menu_resetAll")),
      restartFoldOutButHolderLevel_(MenuView::AddTextButton(*this, "Menu_reset")) {
  AddClicks();
  Listen();
  // Brings all three buttons to the folded state, since they are created without one.
  OnOpen();
}

void ResetControls::AddClicks() {
  panel_.OpenPromptOnClick(restartLevelButHolderLevel_.inner, &ResetChapter,
                           {.isActiveCheck = WhileShown(restartLevelButHolderLevel_)});
  panel_.OpenPromptOnClick(
      restartGameButHolderLevel_.inner, &ResetAll,
      {.isActiveCheck = WhileShown(restartGameButHolderLevel_), .closeOnYes = false});
  panel_.OnClickButton(
      restartFoldOutButHolderLevel_.inner, [this] { FoldOut(); },
      RepeatableWhile([this] { return restartFoldOutButHolderLevel_.Alpha() == 1; }));
}

void ResetControls::Listen() {
  Callback::register_(CallbackEvent::OpenedMenu, *this, [this] { OpenedMenu(); });
  Callback::register_(CallbackEvent::ChangedLanguage, *this, [this] {
    // Labels change width with the language. Folded in, both buttons stay at x = 0 and need no
    // placing.
    if (foldedOut_) PlacePair();
  });
  Callback::register_(CallbackEvent::destroyedLevel, *this, [this] { FoldIn(); });
  Callback::register_(CallbackEvent::SwitchedMenuView, *this, [this](const std::string& view) {
    // The first view is the one these buttons belong to, so switching to it leaves them as they
    // are.
    if (view != kMenuViews.front()) FoldIn();
  });
  TheStage().pressed.Connect(*this, [this](const PointerEvent& press) {
    // A press on the pair or close to it must not fold it in, or the buttons would vanish under
    // the click.
    if (foldedOut_ && !IsNearPair(press.position)) FoldIn();
  });
}

void ResetControls::OnOpen() {
  foldedOut_ = false;
  // Tweens still running would overwrite the values set below.
  StopMoving();
  for (TextButton* button : {&restartLevelButHolderLevel_, &restartGameButHolderLevel_,
                             &restartFoldOutButHolderLevel_}) {
    button->SetScale(MenuView::targetScale);
    button->SetX(0);
    button->SetAlpha(0);
  }
  restartFoldOutButHolderLevel_.SetAlpha(1);
  restartFoldOutButHolderLevel_.SetTakesInput(true);
}

void ResetControls::OpenedMenu() {
  const bool onTitle = MenuController::me->IsActive();
  restartFoldOutButHolderLevel_.SetVisible(!onTitle);
  // On the title scene this button stands alone, at the x = 0 that OnOpen gave it. OnOpen also
  // sets its alpha to 0, so it has to run before this and not after.
  restartGameButHolderLevel_.SetAlpha(onTitle && HasProgress() ? 1 : 0);
}

void ResetControls::FoldOut() {
  if (foldedOut_ || panel_.IsPopupOpen()) return;
  foldedOut_ = true;
  restartFoldOutButHolderLevel_.SetTakesInput(false);
  // Must come before PlacePair: a slide left over from FoldIn would pull the buttons back to x =
  // 0.
  StopMoving();
  Animate(restartFoldOutButHolderLevel_, kHideFoldOutSeconds).Alpha(0);

  PlacePair();
  for (TextButton* button : {&restartLevelButHolderLevel_, &restartGameButHolderLevel_}) {
    Animate(*button, kShowPairSeconds).Alpha(1).Delay(kUnfoldDelay);
    Pop(*button, kUnfoldDelay + kPairPopDelay);
  }
}

void ResetControls::FoldIn() {
  // With a prompt open, presses on the prompt reach the stage handler too and would otherwise fold
  // the pair in behind it. The check of foldedOut_ lets several events ask for folding in, while
  // the sound is played just for the one that does it.
  if (!foldedOut_ || panel_.IsPopupOpen()) return;
  foldedOut_ = false;
  restartFoldOutButHolderLevel_.SetTakesInput(true);
  StopMoving();
  Animate(restartFoldOutButHolderLevel_, kShowFoldOutSeconds).Alpha(1);
  Pop(restartFoldOutButHolderLevel_, kFoldOutPopDelay);

  for (TextButton* button : {&restartLevelButHolderLevel_, &restartGameButHolderLevel_}) {
    // The slide takes 0.7 seconds but the buttons are gone after 0.13, so only its beginning is
    // seen. It ends at the x = 0 that a button standing alone needs.
    Animate(*button, kSlideSeconds).X(0);
    Animate(*button, kHidePairSeconds).Alpha(0);
  }
  SoundController::PlaySound("ClickOffWav", SoundController::uiVol);
}

void ResetControls::PlacePair() {
  const auto [left, right] =
      MenuView::PairUp(restartLevelButHolderLevel_, restartGameButHolderLevel_);
  restartLevelButHolderLevel_.SetX(left);
  restartGameButHolderLevel_.SetX(right);
}

void ResetControls::StopMoving() {
  for (const TextButton* button :
       {&restartLevelButHolderLevel_, &restartGameButHolderLevel_, &restartFoldOutButHolderLevel_})
    StopTweens(*button);
}

bool ResetControls::IsNearPair(Point screenPoint) const {
  // The area covers both buttons and the gap between them, with a margin of 16 on every side.
  const Rect pair =
      restartLevelButHolderLevel_.GlobalBounds().Union(restartGameButHolderLevel_.GlobalBounds());
  return pair.Inflated(kReachOfPair).Contains(screenPoint);
}

}  // namespace game
