/*
 * Runs timers, snow and handlers in the yard and checks their order, and that nothing outlives the
 * scene. Waits are placed just before and just after the moment when something is due, so a late
 * or early timer shows up.
 */
#include "Yard.h"
#include "game/Main.h"
#include "game/controllers/PlaybackController.h"
#include "game/elements/Snowfall.h"
#include "game/elements/TextBubble.h"

namespace game {
namespace {

class Scene : public Yard {};

TEST_F(Scene, TimersWaitBehindAPopupUnlessMadeUnderIt) {
  scene->OnSecondsPassed(3, Note("outer"));
  game.Wait(1);
  scene->OpenPopup("popupcard");
  scene->OnSecondsPassed(1, Note("inner"));
  game.Wait(4);
  scene->ClosePopup();
  // The outer timer ran for 1 second and stood still for the 4 under the popup. It is now at 2.9
  // of its 3 seconds, and the next wait takes it past them.
  game.Wait(1.9);
  EXPECT_EQ(Noted(), "inner");
  game.Wait(0.2);
  EXPECT_EQ(Noted(), "outer");
}

TEST_F(Scene, TimersAreNumberedRunNewestFirstAndFollowTheFastForward) {
  Callback::register_(CallbackEvent::SetCallbackForEvent, listener,
                      [this](const Registration& timer) { Note(timer.id)(); });
  scene->SetStep(1);
  scene->OnSecondsPassed(6, Note("oldest"));
  const TimerRef removed = scene->OnSecondsPassed(6, Note("removed"));
  // Made last and so run first, which lets it remove a timer that is due at the same moment. What
  // it queues runs after the remaining timers.
  scene->OnSecondsPassed(6, [&] {
    scene->RemoveTimerObj(removed);
    scene->OnSecondsPassed(0.5, [] {});
    scene->AddExecuteCallback(Note("queued"));
  });
  // At three times the speed, 1.9 seconds count as 5.7 and 2.1 as 6.3, either side of the 6.
  PlaybackController::me->SetSpeedFactor(3);
  game.Wait(1.9);
  EXPECT_EQ(Noted(), "0#6 1#6 2#6");
  game.Wait(0.2);
  EXPECT_EQ(Noted(), "0#0.5 oldest queued");
}

TEST_F(Scene, SnowSetsOffGraduallyFallsAgainAndStopsForGood) {
  scene->startSneeuw(40);
  const Snowfall& snow = *scene->ChildrenOfType<Snowfall>().at(0);
  const auto inTheAir = [&] {
    return std::ranges::count_if(snow.Children(), [](Node* flake) { return flake->Y() > 0; });
  };
  game.Wait(2);
  // Flakes set off one after another, about five a second, so roughly 10 of the 40 are below the
  // top edge by now.
  EXPECT_THAT(inTheAir(), testing::AllOf(testing::Ge(9), testing::Le(11)));
  game.Wait(30);
  EXPECT_GT(std::ranges::count(snow.Children(), 0.5, &Node::Alpha), 30);

  scene->startSneeuw();
  scene->stopSneeuw();
  game.Wait(10);
  EXPECT_EQ(snow.ChildCount(), 0);
}

TEST_F(Scene, AHandlerMayRemoveItsOwnButtonPopupOrSceneAndNothingStaysBehind) {
  const auto liveWithoutScene = [this] {
    // The wait lets tweens and other leftovers run out, so that both counts are taken at rest.
    LevelController::me->RemoveLevel();
    game.Wait(5);
    return platform::LiveCounts::Current();
  };
  const platform::LiveCounts before = liveWithoutScene();
  EnterYard();

  scene->OnClickButton(ClipNamed("sign"), [](Node& sign) { sign.RemoveFromParent(); });
  Play("tap sign");
  Popup& card = scene->OpenPopup("popupcard");
  scene->OnClick(card.Get<Button>("stamp"), [this] { scene->ClosePopup(true); });
  Play("wait 1.1\ntap stamp\nexpect not popup");

  // From here on many things are started and left unfinished: a tip, snow, a bubble, a drag with
  // the pointer down, a permanent trigger, two popups and a lock.
  scene->OpenTextPopupOnClick(Door(), "a note");
  scene->startSneeuw();
  scene->CreateTextBubble(400, 400, "hello").SetTail(7);
  scene->OnDragTo(ClipNamed("item"), ClipNamed("target"), [] {});
  scene->OnReachedEndOfAnimation(
      ClipNamed("lamp"), [] {}, kPermanent);
  Play("press 300 650\nwait 0.1");
  scene->OpenPopup("popupcard", Note("lower"));
  scene->OpenPopup("popupcard", Note("upper"));
  scene->LockInteraction();
  // The scene is removed from inside one of its own timers. It is made under the popups, so it
  // runs in spite of them.
  scene->OnSecondsPassed(0.2, [] { LevelController::me->RemoveLevel(); });
  // The pointer is released when the dragged item no longer exists.
  Play("wait 0.3\nrelease");

  EXPECT_FALSE(scene);
  // Removing the scene still runs the callbacks of its open popups, the top one first.
  EXPECT_EQ(Noted(), "upper lower");
  EXPECT_FALSE(LevelFunctions::cinematicBarsPresent);
  EXPECT_TRUE(Main::me->listenToClick);
  EXPECT_EQ(game.Device().Recorded().cursor, platform::Cursor::kArrow);
  EXPECT_EQ(liveWithoutScene(), before);
}

}  // namespace
}  // namespace game
