/*
 * Registers handlers on buttons and events of the yard and clicks through them, to pin down which
 * clicks count, in what order things are reported, and how long a handler stays. The words noted
 * by handlers and listeners form one string, so their order is checked along with their number.
 */
#include "Yard.h"
#include "game/Main.h"

namespace game {
namespace {

class HotSpots : public Yard {};

TEST_F(HotSpots, AClickRunsOnceUnlessRepeatableAndANewOneReplacesIt) {
  player.Click(kBell);
  Callback::register_(CallbackEvent::RemovedCallbackForEvent, listener, Note("removed"));
  Callback::register_(CallbackEvent::SetCallbackForEvent, listener, Note("set"));
  Callback::register_(CallbackEvent::clickedSomething, listener, Note("clicked"));

  scene->OnClick(Bell(), Note("often"), kRepeatable);
  Play("tap bell\ntap bell");
  EXPECT_EQ(Noted(), "set often clicked often clicked");

  scene->OnClick(Bell(), Note("once"));
  player.Click(kBell);
  player.Click(kBell);
  // The new handler first removes the old one. After its single run it is removed too, before the
  // click is reported, and the second click finds nothing.
  EXPECT_EQ(Noted(), "removed set once removed clicked");
  EXPECT_FALSE(Bell().IsVisible());
}

TEST_F(HotSpots, AHandlerMayRegisterItsOwnSuccessor) {
  // The successor is registered while the first handler still runs, so clearing the spent handler
  // must not take the new one with it. The third round adds nothing, as the successor is spent as
  // well.
  scene->OnClick(Bell(), [this](Node& bell) { scene->OnClick(bell, Note("second click")); });
  scene->OnEvent("mew", [this] { scene->OnEvent("mew", Note("second mew")); });
  for (int i = 0; i < 3; ++i) {
    player.Click(kBell);
    scene->SentEvent("mew");
  }
  EXPECT_EQ(Noted(), "second click second mew");
}

TEST_F(HotSpots, TheConditionTheClickFlagAndTheLockEachDropClicks) {
  bool active = false;
  scene->OnClick(Bell(), Note("bell"), RepeatableWhile([&] { return active; }));
  scene->OnClick(ClipNamed("sign"), Note("sign"), kRepeatable);
  const auto tapBoth = [this] {
    // Lets a frame pass so that a changed condition or lock has taken effect before the clicks.
    game.Frame();
    player.Click(kBell);
    player.Click({600, 150});
    return Noted();
  };
  EXPECT_EQ(tapBoth(), "sign");
  active = true;
  Main::me->SetListenToClick(false);
  EXPECT_EQ(tapBoth(), "");

  scene->LockInteraction();
  // Locks are not counted: one unlock below undoes both.
  scene->LockInteraction();
  Main::me->SetListenToClick(true);
  EXPECT_EQ(tapBoth(), "");
  EXPECT_EQ(game.Device().Recorded().cursor, platform::Cursor::kHidden);
  scene->UnlockInteraction();
  EXPECT_EQ(tapBoth(), "bell sign");
}

TEST_F(HotSpots, FeedbackScalesTheButtonButNotTheAreaThatTakesThePointer) {
  Clip& sign = ClipNamed("sign");
  scene->GotoLinkOnClickButton(sign, "https://example.org/sign");
  // This point is 28 to the right of the one where the sign is clicked above. If the area shrank
  // to 0.9 with the button, the release could miss it and open no link.
  Play("move 628 150\nwait 0.3");
  EXPECT_DOUBLE_EQ(sign.ScaleX(), 1.1);
  Play("press 628 150\nwait 0.3\nexpect heard ClickOnWav");
  EXPECT_DOUBLE_EQ(sign.ScaleX(), 0.9);
  Play("release\nmove 0 0\nwait 0.3");
  EXPECT_DOUBLE_EQ(sign.ScaleX(), 1);
  EXPECT_THAT(game.Device().Recorded().links, testing::ElementsAre("https://example.org/sign"));
}

TEST_F(HotSpots, AReplayHookDecidesWhatIsInstalledAndWhatRunsAtOnce) {
  const std::pair<CatchAnswer, std::string> cases[] = {
      {CatchAnswer::kStop, "|"},
      {CatchAnswer::kCallbackAndStop, "run done |"},
      {CatchAnswer::kCallbackAndContinue, "run | run"},
      {CatchAnswer::kContinue, "| run"}};
  scene->CatchEventDoneCallback = Note("done");
  // The bar parts what runs during the registration from what the click runs: "run | run" means
  // once at once and once by the click. No case leaves a handler to the next, since a click spends
  // it.
  for (const auto& [answer, expected] : cases) {
    scene->CatchEventCallback = [answer = answer] { return answer; };
    scene->OnClick(Bell(), Note("run"));
    Note("|")();
    player.Click(kBell);
    EXPECT_EQ(Noted(), expected);
  }
}

}  // namespace
}  // namespace game
