/*
 * Plays the real game through script lines and checks its start, clean end, window, saved
 * progress, broken packages and scene transitions. Between the lines the tests read the game's own
 * globals, such as Main::me, and raise its events directly. A test that does not call Launch gets
 * a run with default options from its first Play. The waits of a test add up in game time, so a
 * changed wait shifts the checks after it.
 */
#include "game/Main.h"

#include "game/CustomFunctions.h"
#include "game/GameTest.h"
#include "game/controllers/LevelController.h"
#include "game/controllers/MenuController.h"
#include "game/elements/Fader.h"

namespace game {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;
using MainTest = GameTest;

TEST_F(MainTest, StartsInOrderAndShowsTheLogoForThreeSeconds) {
  // Listens before the launch, so that the earliest events are noted too.
  Note(CallbackEvent::ChangedLanguage, "language");
  Note(CallbackEvent::preCreatedLevel, "title");
  Note(CallbackEvent::createdLevel, "started");
  Note(CallbackEvent::InitedMain, "inited");
  Launch({.device = {.language = "nl"}});

  Play("wait 0.9\nexpect saved buildID 1.07\nexpect heard introSound");
  EXPECT_EQ(LevelController::me, nullptr);
  // About 2.9 seconds in, the logo must still be up; the next 0.2 carry the game past 3 seconds
  // and to the title.
  Play("wait 2\nexpect saved language nl\nexpect not title");
  EXPECT_EQ(Noted(), "language title started inited");
  EXPECT_EQ(Main::me->frame, 0);
  for (const auto& sound : Speakers().Sounding()) EXPECT_FALSE(sound.isMusic);

  const int onStage = TheStage().ChildCount();
  Play("wait 0.2\nexpect title\nwait 1.2");
  EXPECT_EQ(MenuController::me->menuItem->Name(), "menuStart");
  // One child of the stage, there during the logo, has to be gone once the title has settled.
  EXPECT_EQ(TheStage().ChildCount(), onStage - 1);
  EXPECT_NEAR(Main::me->deltaTime, 1000.0 / 60, 1e-6);
}

TEST_F(MainTest, IgnoresInputUntilTheGameHasStarted) {
  Launch();
  // Stops short of the 3 seconds that the logo lasts. The last line repeats the click at 1249 35,
  // which now opens the menu and so shows that the earlier clicks were aimed at something.
  while (game->Seconds() < 2.8) {
    Play("key Escape\nclick 1249 35");
    for (int i = 0; i < 3; ++i) player->Click(player->AnyPoint());
    Play("expect not tappable Menu_play");
  }
  Play("until title\nexpect not popup\nexpect not menu\nclick 1249 35\nexpect menu");
}

TEST_F(MainTest, EachRunLeavesNothingForTheNext) {
  const platform::LiveCounts before = platform::LiveCounts::Current();
  // Each configuration follows the other once, so that leftovers of either would show in the
  // counts.
  for (const bool touch : {true, false, true}) {
    Launch(touch ? walk::Options::Touch() : walk::Options());
    Play("given completedLevelsOrvel 1\ntap SettingsButton\ntap LevelIcon#1\nuntil garden 1");
    EXPECT_EQ(Main::MOBILE, touch);
    // Ends the run while the garden's interaction is locked, so that the cleanup has to cope with
    // that as well.
    LevelController::me->currentLevel->LockInteraction();
    End();
    EXPECT_EQ(platform::LiveCounts::Current(), before);
    EXPECT_EQ(Main::me, nullptr);
  }
}

TEST_F(MainTest, FitsTheWindowToTheScreen) {
  Launch({.device = {.size = {1920, 1080}}});
  Play("until title");
  const Rect window = game->Device().Recorded().windowPlace;
  EXPECT_NEAR(window.Center().x, 960, 1e-6);
  EXPECT_EQ(window.y, 125);
  EXPECT_EQ(window.height, 780);
  // The picture's shape is 1284 by 845, and 750 of the window's 780 units of height belong to it,
  // which makes the width about 1139.6.
  EXPECT_NEAR(window.width, 750 * 1284.0 / 845, 1e-6);

  game->Device().Resize({642, 1000});
  game->Frame();
  // The width decides: 642 / 1284 is a scale of 0.5, so the height is 422.5, and half of the
  // remaining 577.5 lies above.
  EXPECT_EQ(Main::scaledGameRect, (Rect{0, 288.75, 642, 422.5}));
}

TEST_F(MainTest, KeepsTheHighestGardenReachedAndTheOneToResume) {
  Play("given completedLevelsOrvel 4\nuntil title");
  LevelController& levels = *LevelController::me;
  Note(CallbackEvent::MenuToggled, "hidden");
  Note(CallbackEvent::createdLevel, "created");
  Note(CallbackEvent::destroyedLevel, "destroyed");

  levels.StreamAndGotoLevel(1, kOrvelType);
  Play("until garden 1\nexpect saved currentLevelOrvel 1");
  EXPECT_FALSE(MenuController::me->menuItem);
  levels.ResetLevel();
  EXPECT_EQ(Noted(), "hidden created destroyed created");

  // Numbers outside the five gardens must leave the current one in place.
  for (const int outside : {0, 6, -3}) levels.StreamAndGotoLevel(outside, kOrvelType);
  Play("wait 1\nexpect garden 1");

  // Finishing garden 1 moves the garden to resume on to 2, but must not lower the 4 that was
  // reached before.
  Callback::execute(CallbackEvent::CompletedLevel, 1, kOrvelType);
  Play("expect saved currentLevelOrvel 2\nexpect saved completedLevelsOrvel 4");
  Callback::execute(CallbackEvent::CompletedLevel, 5, kOrvelType);
  Main::CompletedGame();
  // After the last garden the one to resume is the first again, while the highest reached stands
  // at 6, one past the end.
  Play("expect title\nexpect saved currentLevelOrvel 1\nexpect saved completedLevelsOrvel 6");
}

TEST_F(MainTest, APackageThatCannotBeLoadedEndsTheGameAndIsNamed) {
  const auto expectEnd = [this](const std::string& file, const std::string& lines) {
    Launch();
    EXPECT_THAT([&] { Play(lines); }, ThrowsMessage<walk::Failure>(HasSubstr(PackagesFile(file))));
  };
  // Removes only the link in the test's own folder, not the built package behind it.
  std::filesystem::remove(PackagesFile("levelLogic.orvel.Level1Orvel.pack"));
  expectEnd("levelLogic.orvel.Level1Orvel.pack",
            "given completedLevelsOrvel 1\ntap SettingsButton\ntap LevelIcon#1\nwait 2");
  game->Device().TakeCompletions();
  // The failed run is still there, as nothing has ended it, and the first event waiting in its
  // device must be the one to quit.
  EXPECT_EQ(game->Device().TakeEvents().at(0).kind, platform::InputEvent::Kind::kQuit);

  for (const char* file : {"miscLogic.IntroOrvel.pack", "interface.pack", "settings.xml"}) {
    // Keeps the first 700 bytes, so the file is found but incomplete. It has to be longer than
    // that for the test to mean anything.
    Write(PackagesFile(file), Read(PackagesFile(file)).substr(0, 700));
    expectEnd(file, "until title");
  }
}

TEST_F(MainTest, ATransitionChangesTheSceneUnderFullCoverAndTakesNoInputMeanwhile) {
  Play("until title");
  std::vector<double> calls;
  const double start = game->Seconds();
  const auto note = [&] { calls.push_back(game->Seconds() - start); };

  Fader::Transition(note);
  Play("expect not tappable SettingsButton\nwait 3.2\nexpect tappable SettingsButton");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_NEAR(calls[0], 0.3, 0.02);
  // Input comes back before the transition counts as over: at 3.2 seconds the button can be
  // tapped, yet IsInTransition stays true until some moment within the next 0.2.
  EXPECT_TRUE(Fader::IsInTransition());
  game->Wait(0.2);
  EXPECT_FALSE(Fader::IsInTransition());

  calls.clear();
  Fader::Transition(note);
  // Fading up at once drops the pending call. The wait of 1 second is well past the 0.3 at which
  // it would have come.
  Fader::FadeUp();
  game->Wait(1);
  EXPECT_THAT(calls, IsEmpty());
}

}  // namespace
}  // namespace game
