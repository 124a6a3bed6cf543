/*
 * Creates text bubbles and text buttons in the yard and measures where their boxes end up, after
 * waits and after a change of language. Handles show when a bubble is really gone, since they turn
 * false with it.
 */
#include "Yard.h"
#include "game/elements/TextBubble.h"
#include "game/elements/Textbox.h"
#include "game/tools/LanguageClass.h"
#include "platform/text/TextField.h"

namespace game {
namespace {

// Allowance for rounding when positions and sizes are compared.
constexpr double kClose = 0.01;

class Texts : public Yard {};

Rect BackgroundOf(const Textbox& box) { return box.textBoxBg->GlobalBounds(); }

TEST_F(Texts, ABubbleHangsItsBoxOnTheTailAndKeepsItThereInAnotherLanguage) {
  TextBubble& bubble = scene->CreateTextBubble(600, 500, "Level1_firstClick", {.tailFrame = 3});
  game.Wait(0.5);
  const Point marker = bubble.Get<Node>("textboxPointer").LocalToGlobal({});
  const Rect english = BackgroundOf(bubble.textbox);
  // Choosing the language and announcing it are two steps: the event is what tells the texts on
  // the stage to lay themselves out again.
  LanguageClass::me->changeLanguageByShort("ja");
  Callback::execute(CallbackEvent::ChangedLanguage, "ja");
  const Rect japanese = BackgroundOf(bubble.textbox);

  // Without a change of width, the checks below would not show that the box was placed anew.
  EXPECT_NE(english.width, japanese.width);
  for (const Rect& box : {english, japanese}) {
    EXPECT_NEAR(box.Center().x, marker.x, kClose);
    EXPECT_NEAR(box.Bottom(), marker.y, kClose);
  }
}

TEST_F(Texts, ABoxWaitsForAnAnimatedTailAndOverhangsTheSidesByNoMoreThan30) {
  // The stage is 1284 wide, so these two sit on its edges. Their boxes are pushed inwards until at
  // most 30 stick out, while the third keeps the x it was given.
  TextBubble& left = scene->CreateTextBubble(0, 500, "Hello there", {.tailFrame = 7});
  TextBubble& right = scene->CreateTextBubble(1284, 500, "Hello there");
  TextBubble& free = scene->CreateTextBubble(1284, 300, "Hello there", {.stayInBounds = false});
  scene->ExecuteCallback([] {});
  game.Wait(0.3);
  // The box stays invisible while the tail of frame 7 is still moving.
  EXPECT_EQ(left.textbox.Alpha(), 0);
  game.Wait(1);
  EXPECT_EQ(left.textbox.Alpha(), 1);
  EXPECT_NEAR(left.GlobalBounds().x, -30, kClose);
  EXPECT_NEAR(right.GlobalBounds().Right(), 1284 + 30, kClose);
  EXPECT_EQ(free.X(), 1284);
}

TEST_F(Texts, ABubbleGoesOnceByItsLifetimeOrByHandAndTakesItsTimerAlong) {
  Callback::register_(CallbackEvent::RemovedTextbox, listener, Note("removed"));
  const Handle<TextBubble> timed = scene->CreateTextBubble(600, 500, "a", {.secondsToExist = 1});
  const Handle<TextBubble> early = scene->CreateTextBubble(600, 500, "b", {.secondsToExist = 1});
  const Handle<TextBubble> lasting = scene->CreateTextBubble(600, 500, "c");
  scene->RemoveTextBubble(early);
  // Removing it again must do nothing: three bubbles give three notes in the end, not four.
  scene->RemoveTextBubble(early);
  // One second of lifetime, and some time for the bubble to disappear.
  game.Wait(1.4);
  EXPECT_FALSE(timed || early);
  EXPECT_THAT(scene->GetTextBubbles(), testing::ElementsAre(lasting));

  scene->RemoveTextBubble(lasting, true);
  EXPECT_TRUE(scene->GetLastTimer().expired());
  EXPECT_EQ(Noted(), "removed removed removed");
}

TEST_F(Texts, ButtonsOfOneSizeAreEquallyHighAndTheRoundOneIsSquare) {
  const Textbox& low = scene->CreateTextBoxButton("mmm").inner;
  // This word has letters that reach above and below those of "mmm", yet both boxes must be
  // equally high.
  const Textbox& tall = scene->CreateTextBoxButton("Quaking").inner;
  const Textbox& round = scene->CreateTextBoxButton("Menu_play", {5, kUnlimited, true, 8}).inner;
  EXPECT_EQ(low.textField->Format().size, 26);
  EXPECT_EQ(round.textField->Format().size, 22);
  EXPECT_NEAR(BackgroundOf(low).height, BackgroundOf(tall).height, kClose);
  EXPECT_NEAR(BackgroundOf(round).height, BackgroundOf(round).width, kClose);
  // The button was never moved, so its box must lie centred on the origin.
  EXPECT_NEAR(BackgroundOf(round).Center().Length(), 0, kClose);
}

}  // namespace
}  // namespace game
