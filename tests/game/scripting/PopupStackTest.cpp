/*
 * Opens popups of several kinds in the yard and follows them from opening to removal: where they
 * grow, what closes them, which callbacks run, and what remains. A closed popup leaves the stack
 * at once but lives on while it shrinks, so "expect not popup" and an empty Handle are two
 * different moments. Most waits of about a second let a popup finish growing before it is measured
 * or clicked.
 */
#include "Yard.h"
#include "game/controllers/GraphicsController.h"
#include "game/controllers/SoundController.h"
#include "game/elements/Textbox.h"
#include "game/tools/LanguageClass.h"
#include "game/tools/SaveLoader.h"
#include "platform/text/TextField.h"

namespace game {
namespace {

class Popups : public Yard {};
// The same yard, started with the options of a touch device.
class PopupsOnTouch : public Yard {
 protected:
  PopupsOnTouch() : Yard(walk::Options::Touch()) {}
};

double SpareHeightOfCaption(const Popup& popup) {
  // Takes the popup's first text field, and at() throws if there is none. The gutter counts twice,
  // above and below: with a gutter of 2, a box of 49 around a text of 40 leaves 5.
  const TextField& caption = *popup.ChildrenOfType<TextField>().at(0);
  return caption.BoxHeight() - caption.TextHeight() - 2 * TextField::kGutter;
}

TEST_F(Popups, GrowsFromThePointerToTheCentreAndShrinksBack) {
  scene->OpenPopupOnClick(Bell(), "popupcard",
                          {.onOpenCallback = Note("open"), .onCloseCallback = Note("close")});
  player.Click(kBell);
  const Handle<Popup> popup = scene->GetTopPopup();
  // The popup starts from where the pointer was, not from the middle of the stage.
  EXPECT_EQ((Point{popup->originX, popup->originY}), kBell);
  game.Wait(1.1);
  const Rect place = popup->GlobalBounds();
  EXPECT_NEAR((place.Center() - Point{642, 422.5}).Length(), 0, 4);
  EXPECT_GT(popup->closeButton->X(), place.Right());

  Play("tap PopupCloseButton\nexpect not popup\nwait 0.3");
  // Off the stack already, but still shrinking and nearly back at the bell. It is destroyed within
  // the next 0.2 seconds.
  EXPECT_LT((popup->holder->Position() - kBell).Length(), 25);
  game.Wait(0.2);
  EXPECT_FALSE(popup);
  EXPECT_EQ(Noted(), "open close");
}

TEST_F(Popups, OnlyAClickOutsideTheTopOneClosesItAndOnlyWhenAllowed) {
  scene->OnClick(Bell(), Note("bell"), kRepeatable);
  scene->OpenPopup("popupcard", Note("lower"));
  // This popup has two callbacks, one given on opening and one added afterwards. Both run on
  // closing, the added one first.
  scene->OnClosePopup(scene->OpenPopup("popupcard", Note("given")), Note("own"));
  // Comes before the popup has grown, and so must not close it although it lies outside.
  player.Click(kNowhere);
  Play("wait 1.1\nclick 642 422");
  scene->CanClosePopup(false);
  Play("wait 0.3\nclick 150 150\nexpect not tappable PopupCloseButton#1");
  EXPECT_EQ(Noted(), "");

  scene->CanClosePopup(true);
  // The bell lies outside the popup, so this click closes the top one and goes no further: "bell"
  // is never noted.
  player.Click(kBell);
  EXPECT_EQ(Noted(), "own given");
  player.Click(kBell);
  EXPECT_EQ(Noted(), "lower");
}

TEST_F(Popups, TheCloseButtonKeepsClearOfTheSettingsButton) {
  Popup& popup = scene->OpenPopup("popupwide");
  game.Wait(1.1);
  // On this wide popup the button moves to the left side, whereas the narrow card has it on the
  // right.
  EXPECT_LT(popup.closeButton->X(), popup.GlobalBounds().x);
}

TEST_F(Popups, ACloseButtonHiddenWhileThePopupGrowsComesBackJustOutsideItsCorner) {
  Popup& popup = scene->OpenPopup("popupcard", nullptr, {.fromMouse = false});
  game.Wait(0.3);
  // Hidden while the popup is still growing. The place of the button must be worked out from the
  // full size when it returns, not from the size it had now.
  scene->CanClosePopup(false);
  game.Wait(1);
  scene->CanClosePopup(true);
  game.Wait(0.3);
  const Rect button = popup.closeButton->GlobalBounds();
  const Rect place = popup.GlobalBounds();
  EXPECT_NEAR(button.x, place.Right() + 5, 1);
  EXPECT_LT(button.y, place.y);
}

TEST_F(Popups, AThousandOpeningsLeaveNothingBehind) {
  // Takes its popup away by itself, as the credits do.
  const auto closeByHand = [](Popup& popup) {
    // Stopped first, so that no tween goes on working on a holder that is being taken away.
    StopTweens(popup.holder);
    popup.RemoveFromParent();
  };
  const platform::LiveCounts before = platform::LiveCounts::Current();
  // The periods 2, 5 and 3 have no common factor, so all combinations of popup, closing callback
  // and way of closing come up within 30 rounds. With one frame per round, popups that are still
  // shrinking overlap with the next ones.
  for (int i = 0; i < 1000; ++i) {
    Popup& popup = scene->OpenPopup(i % 2 ? "popupcard" : "IntroOrvelPopupExt");
    if (i % 5 == 0) scene->OnClosePopup(popup, closeByHand);
    scene->CreateTextBubble(0, 0, "hello", {.secondsToExist = 1});
    game.Frame();
    scene->ClosePopup(i % 3 == 0);
  }
  // Gives the last bubbles their second and the last popups time to shrink before the count.
  game.Wait(2);
  EXPECT_EQ(platform::LiveCounts::Current(), before);
}

TEST_F(Popups, TheTextPopupShowsItsTipOnceAndClosesOnAnyClick) {
  scene->OpenTextPopupOnClick(Bell(), "short");
  // The literal holds a backslash and an n, not a line break. The text popup turns them into
  // lines, and such a text is aligned left instead of centred.
  scene->OpenTextPopupOnClick(Door(), "two\\nlines");
  const auto tips = [] { return GraphicsController::popups->ChildrenOfType<Textbox>().size(); };
  // Two texts are on offer, but they share one tip.
  EXPECT_EQ(tips(), 1);
  const auto alignment = [this] {
    return scene->GetTopPopup()->Get<TextField>("textfield").Format().align;
  };

  Play("tap bell\nwait 1.1\nexpect saved clickedTextAfterTip true");
  EXPECT_EQ(tips(), 0);
  EXPECT_EQ(alignment(), platform::TextAlign::kCenter);
  Play("click 642 422\nexpect not popup\ntap door\nwait 0.5");
  EXPECT_EQ(alignment(), platform::TextAlign::kLeft);
  scene->OpenTextPopupOnClick(Bell(), "short");
  // The tip has done its work once a text has been read, so a new text brings none.
  EXPECT_EQ(tips(), 0);
}

TEST_F(Popups, ACloseUpWithTwoTextsShowsOneTipThatEitherTextTakesAway) {
  const auto tips = [] { return GraphicsController::popups->ChildrenOfType<Textbox>(); };
  // The texts are offered when the close-up opens, so each opening registers them anew.
  scene->OpenPopupOnClick(Bell(), "popupnotice", {.onOpenCallback = [this](Popup& notice) {
                            scene->OpenTextPopupOnClick(notice.Get<Button>("left"), "short");
                            scene->OpenTextPopupOnClick(notice.Get<Button>("right"), "long");
                          }});
  Play("tap bell\nwait 1.5");
  // An assertion that ends the test, because front() needs an element.
  ASSERT_EQ(tips().size(), 1);
  const Handle<Textbox> tip = tips().front();
  scene->OpenTextPopupOnClick(Door(), "later");
  EXPECT_EQ(tips().size(), 1);

  Play("tap right\nwait 0.5");
  // The tip grows and fades out when its text is opened, and is gone about a second after the tap.
  EXPECT_GT(tip->ScaleX(), 1);
  EXPECT_LT(tip->Alpha(), 1);
  Play("wait 0.6\nexpect popup popuptext");
  EXPECT_TRUE(tips().empty());
  EXPECT_FALSE(tip);

  // Once a text has been read, a close-up shows no tip again.
  Play("click 642 422\nexpect popup popupnotice\nclick 100 780\nwait 1\ntap bell\nwait 2");
  EXPECT_TRUE(tips().empty());
}

TEST_F(Popups, ATipTakenDownByAClosingPopupComesBackOnceForTheNextText) {
  const auto tips = [] { return GraphicsController::popups->ChildrenOfType<Textbox>().size(); };
  scene->OpenTextPopupOnClick(Bell(), "short");
  scene->OpenPopup("popupcard");
  // Closing the popup takes the tip down although no text has been read, so the next text offered
  // must bring it back.
  Play("wait 1\nclick 100 780\nwait 0.3");
  EXPECT_EQ(tips(), 0);
  scene->OpenTextPopupOnClick(Door(), "two\\nlines");
  scene->OpenTextPopupOnClick(Bell(), "short");
  EXPECT_EQ(tips(), 1);
  Play("tap door\nwait 1.1\nexpect saved clickedTextAfterTip true");
  EXPECT_EQ(tips(), 0);
}

TEST_F(Popups, OnlyYesAnswersThePrompt) {
  Handle<Popup> answered;
  const auto onYes = [&](Popup& prompt) { answered = prompt; };
  // With closeOnYes off, a Yes takes the prompt off the stack but leaves it at full size, and it
  // is up to the caller to remove it with ClosePopup, as happens below.
  scene->OpenPromptOnClick(ClipNamed("sign"), onYes, {.closeOnYes = false});
  Play("tap sign\nwait 1.1\ntap butNo\nwait 0.1\nexpect not popup\nexpect heard ClickOffWav");
  Play("tap sign\nwait 1.1\nclick 100 780\nexpect not popup");
  EXPECT_FALSE(answered);

  Play("tap sign\nwait 1.1\ntap butYes\nwait 2\nexpect not popup");
  EXPECT_EQ(answered->holder->ScaleX(), 1);
  EXPECT_EQ(scene->scaleOffsetButton, scene->scaleOffsetButtonDef);
  scene->ClosePopup(true, answered.Get());
  game.Frame();
  EXPECT_FALSE(answered);
}

TEST_F(Popups, ASecretIsRecordedUnderItsChimeAndTheLastOneOffersThePrize) {
  scene->PlayMusic("Sleigh_Bells");
  scene->SetMusicVolume(0.5);
  scene->OpenSecretPopup("popupcard");
  Play("wait 1\nexpect saved secretOrvel_0 true\nexpect heard tinkelgeluidje2");
  Play("expect not tappable Menu_win_button");
  // The music is silent under the chime and returns to the volume set before, here 0.5, about six
  // seconds after the opening.
  EXPECT_EQ(SoundController::GetMusicVolume(), 0);
  game.Wait(5.2);
  EXPECT_EQ(SoundController::GetMusicVolume(), 0.5);

  // The caption keeps room below its letters, also in another language.
  EXPECT_NEAR(SpareHeightOfCaption(*scene->GetTopPopup()), 5, 0.01);
  LanguageClass::me->changeLanguageByShort("ja");
  Callback::execute(CallbackEvent::ChangedLanguage, "ja");
  EXPECT_NEAR(SpareHeightOfCaption(*scene->GetTopPopup()), 5, 0.01);

  scene->ClosePopup(true);
  // Together with secret 0, recorded by the first popup, this makes five, and the prize button can
  // now be tapped.
  for (const char* n : {"1", "2", "3", "4"})
    SaveLoader::SetData(std::string("secretOrvel_") + n, true);
  scene->OpenSecretPopup("popupcard");
  Play("wait 1.1\ntap Menu_win_button\nexpect popup popupcard");
  EXPECT_EQ(game.Device().Recorded().links.size(), 1);
}

TEST_F(PopupsOnTouch, ASecretsCaptionKeepsMoreRoomBelowItsLettersOnTouch) {
  // Touch adds 7 to the usual 5, so 12 remain below the letters.
  EXPECT_NEAR(SpareHeightOfCaption(scene->OpenSecretPopup("popupcard")), 5 + 7, 0.01);
}

TEST_F(Popups, TheAlertClosesOnAClickAnywhereAndTheIntroByItsButton) {
  scene->showMessage("Oh dear", Note("alert"));
  Play("wait 0.7\nclick 642 352");
  // Closing by a click outside is barred for this popup, yet its own button must still close it.
  scene->CanClosePopup(false, &scene->OpenPopup("IntroOrvelPopupExt", Note("intro")));
  Play("wait 1.1\ntap Menu_continue");
  EXPECT_EQ(Noted(), "alert intro");
}

}  // namespace
}  // namespace game
