/*
 * Presses the developer's keys, buttons and gestures in a running game and checks what they do,
 * and where they must do nothing. Most steps are scripts for Play; keys that have to stay down go
 * through HoldKey and LiftKey. The tools depend on a marker called debug in the save folder, so
 * tests of the locked state remove it first.
 */
#include "game/CustomFunctions.h"
#include "game/DeveloperTest.h"
#include "game/controllers/PlaybackController.h"

namespace game {
namespace {

using DeveloperTools = DeveloperTest;
namespace key = platform::key;

TEST_F(DeveloperTools, AreOffWithoutTheMarkerFolder) {
  std::filesystem::remove(SaveFolder() + "debug");
  Play("until title\nkey D\nkey 1\nwait 1\nexpect title\nexpect not tappable ButtonReset");
}

TEST_F(DeveloperTools, DigitsAndArrowsTravelUnlessControlIsHeld) {
  // Left has nowhere to go from the title, and 9 names no garden, so both leave the scene as it
  // is.
  Play("until title\nkey Left\nwait 1\nexpect title\nkey Right\nuntil garden 1");
  Play("key 4\nuntil garden 4\nkey 9\nwait 1\nexpect garden 4");
  HoldKey(key::kControl);
  Play("key 1\nkey Left\nwait 1\nexpect garden 4");
  LiftKey(key::kControl);
  Enter(1);
}

TEST_F(DeveloperTools, KeysThatNeedAGardenDoNothingWithoutOne) {
  const auto expectNothingHappens = [this](const char* keys, const std::string& scene) {
    // Compares the scene object and not just its name, so a key that restarts the same scene is
    // noticed too; the save file must stay the same to the byte.
    const Handle<CustomFunctions> before = walk::CurrentScene();
    const std::string store = Read(SaveFile());
    for (const char* letter = keys; *letter; ++letter) player->Key(*letter);
    Play("expect not popup\nexpect " + scene);
    EXPECT_EQ(walk::CurrentScene(), before.Get());
    EXPECT_EQ(Read(SaveFile()), store);
  };
  Play("key S\nkey G\nkey 1\nuntil title");  // while the logo shows
  expectNothingHappens("ACHJRKLNMZ", "title");
  Enter(1);
  Play("key K\nkey N\nkey A\nuntil interlude");
  expectNothingHappens("CHKLNM", "interlude");
  Enter(5);  // its end leaves the level number at 1, which has snapshots by now
  Play("key A\nuntil title");
  expectNothingHappens("ACHJRKLNMZ", "title");
}

TEST_F(DeveloperTools, TheLevelKeysRestartTheGardenOrOpenTheOutro) {
  LaunchInto(1);
  for (const char letter : {'J', 'R', 'C'}) {
    // The button can be tapped only some way into the garden. Its being out of reach right after
    // the key shows that the garden began anew.
    Play("until tappable pemboknop");
    player->Key(letter);
    Play("expect garden 1\nexpect not tappable pemboknop");
  }
  Play("key Z\nexpect popup CreditsOutroPopupOrvel");
}

TEST_F(DeveloperTools, SpaceHurriesTheStoryWhileItIsHeld) {
  LaunchInto(1);
  // A tenth of a second with the key down has to carry the story to the point where the button can
  // be tapped, and letting go has to bring the speed back to 1.
  HoldKey(key::kSpace);
  Play("wait 0.1");
  LiftKey(key::kSpace);
  Play("wait 0.1\nexpect tappable pemboknop");
  EXPECT_EQ(PlaybackController::me->GetSpeedFactor(), 1);
}

TEST_F(DeveloperTools, GFlipsNineSecretsInTurnAndSAndFSwitch) {
  Play("until title");
  // Presses one to nine set secrets 0 to 8, and the tenth comes round to 0 and clears it. Secret 9
  // is never touched, so it stays null.
  for (int press = 0; press < 10; ++press) Play("key G");
  Play("expect saved secretOrvel_0 false\nexpect saved secretOrvel_1 true");
  Play("expect saved secretOrvel_8 true\nexpect saved secretOrvel_9 null");
  Play("key S\nexpect not tappable SettingsButton\nkey S\nexpect tappable SettingsButton\nkey F");
  EXPECT_TRUE(game->Device().IsFullScreen());
}

TEST_F(DeveloperTools, TheOverlaysButtonsWork) {
  LaunchInto(1);
  // Saves once the button is tappable, restarts with J, and loads: the button is tappable at once,
  // so the saved moment is back. Reset clears the snapshot and hides the overlay, which D then
  // shows again.
  Play(R"(expect not tappable ButtonSave
          key D
          expect not tappable ArrowRight#1
          until tappable pemboknop
          tap ButtonSave
          key J
          tap ButtonLoad
          expect tappable pemboknop

          tap ButtonUnlock
          expect saved completedLevelsOrvel 5
          expect not tappable ButtonUnlock

          tap SettingsButton
          tap ButtonReset
          expect title
          expect not menu
          expect saved level1Orvel_debug null
          expect not tappable ButtonReset
          key D
          expect tappable ButtonUnlock
          tap ArrowRight#2
          until garden 1)");
}

TEST_F(DeveloperTools, TenTapsInTheCornerUnlockThemAndTheirGesturesOnAPhone) {
  std::filesystem::remove(SaveFolder() + "debug");
  Launch(walk::Options::Touch());
  Play("tap SettingsButton\nwait 1");
  // The check before each tap proves that nine are not enough.
  for (int tap = 0; tap < 10; ++tap) Play("expect saved debug null\nclick 2330 1070");
  Play("expect tappable ButtonSave");

  LaunchInto(1, walk::Options::Touch());
  // Two fingers held for 0.3 seconds do what the space key does.
  Play("expect not tappable ButtonSave\npress 2100 500 0\npress 2200 600 1\nwait 0.3");
  Play("release 0\nrelease 1\nwait 0.2\nexpect tappable pemboknop");
  const std::string threeFingers = "press 500 500 0\npress 600 500 1\npress 700 500 2\n";
  const std::string lift = "release 0\nrelease 1\nrelease 2\n";
  // Three fingers bring up the overlay; a fourth that taps while they rest skips to the interlude.
  Play(threeFingers + lift + "expect tappable ButtonSave");
  Play(threeFingers + "press 800 500 3\nrelease 3\n" + lift + "until interlude");
}

}  // namespace
}  // namespace game
