// What walks cannot see of the menu: links, restarts of the program, and the ending.
#include "game/GameTest.h"
#include "game/Main.h"
#include "game/controllers/LevelController.h"
#include "game/elements/CreditsRollPopup.h"
#include "game/elements/MenuButtons.h"
#include "game/elements/MenuContent.h"
#include "game/tools/LanguageClass.h"

namespace game {
namespace {

class MenuTest : public GameTest {
 protected:
  // Saves one completed garden first, then opens the menu and picks LevelIcon#1, and returns once
  // garden 1 is running. Since the first tap is on SettingsButton, call it while the menu is
  // closed.
  void EnterGarden1() {
    Play("given completedLevelsOrvel 1\ntap SettingsButton\ntap LevelIcon#1\nuntil garden 1");
  }
  // Each button, and the path that it should open under example.org.
  void ExpectLinks(const std::vector<std::pair<std::string, std::string>>& links) {
    // The links are compared in the order in which they were opened, so a link opened by other
    // means between two calls would shift the later comparisons. If a tap opens nothing, at()
    // throws instead of reading past the end.
    for (const auto& [button, path] : links) {
      player->Tap(button);
      EXPECT_EQ(game->Device().Recorded().links.at(linksSeen_++), "https://example.org/" + path);
    }
  }

 private:
  // Index of the next recorded link to check. It carries over from call to call, so each call of
  // ExpectLinks looks at the links opened since the previous one.
  size_t linksSeen_ = 0;
};

TEST_F(MenuTest, LanguageSoundAndFullScreenSurviveARestart) {
  Play("tap SettingsButton\ntap LanguageIconMC\ntap ja\ntap FullscreenToggle\ntap SoundToggle");
  EXPECT_EQ(Speakers().MasterVolume(), 1);  // until the click has been heard
  game->Wait(0.2);
  EXPECT_EQ(Speakers().MasterVolume(), 0);

  // The device now reports French, so the "ja" expected below has to come from the save and not
  // from the device.
  Launch({.device = {.language = "fr"}});
  Play(
      "until title\nexpect not heard introSound\nexpect frame SoundToggle 2\nexpect frame "
      "FullscreenToggle 2");
  EXPECT_EQ(LanguageClass::me->getLanguageShort(), "ja");
  EXPECT_EQ(Speakers().MasterVolume(), 0);
  EXPECT_TRUE(game->Device().IsFullScreen());

  // Turning the sound on takes effect with no wait, unlike turning it off above, where the click
  // has to be heard first.
  Play("tap SettingsButton\ntap SoundToggle\nexpect saved soundEnabled true");
  EXPECT_EQ(Speakers().MasterVolume(), 1);
}

TEST_F(MenuTest, ButtonsOpenTheAddressesOfTheSettings) {
  Launch();
  // Secrets 0 to 4 are saved before the garden starts, for the Menu_win_button that is tapped
  // below.
  for (int n = 0; n < 5; ++n) game->Give("secretOrvel_" + std::to_string(n), true);
  EnterGarden1();
  Play("tap SettingsButton\ntap AchievementsButton");
  ExpectLinks({{"Menu_win_button", "lumvale/prize"}});
  Play("tap HelpButton");
  ExpectLinks({{"Menu_title_walkthrough_button", "lumvale/walkthrough?t=36"},
               {"Menu_title_discord_button", "lumvale/chat"}});
  Play("tap InfoButton");
  ExpectLinks({{"buttonKestorInsta", "artist/photos"},
               {"buttonKestorFb", "artist/social"},
               {"buttonKestorWebsite", "artist"},
               {"buttonQNInsta", "studio/photos"},
               {"buttonQNFb", "studio/social"},
               {"buttonQNTwitter", "studio/microblog"},
               {"buttonQNWebsite", "studio"},
               {"buttonDiscord", "lumvale/chat"},
               {"download_pembo", "pembo/store/desktop"}});
  // The same button changes with the language: in Russian it shows frame 2 and opens publisher/ru
  // instead of studio/social.
  Play("tap LanguageIconMC\ntap ru\ntap InfoButton\nexpect frame buttonQNFb 2");
  ExpectLinks({{"buttonQNFb", "publisher/ru"}});
}

TEST_F(MenuTest, EscapeClosesOneThingAtATimeAndThenQuits) {
  Note(CallbackEvent::CloseApplication, "closing");
  // Three Escapes peel off one layer each: the credits popup goes and the menu stays, then the
  // menu goes, then the prompt appears. After a No, two more Escapes do quit, but with a delay:
  // not yet after 0.2 seconds, but by 0.5.
  Play(R"(tap SettingsButton
          tap InfoButton
          tap Menu_moreCredits
          key Escape
          expect not popup
          expect menu
          key Escape
          expect not menu
          key Escape
          expect frame PopupResetPrompt/icon 2
          tap butNo
          wait 1
          key Escape
          key Escape
          wait 0.2)");
  EXPECT_FALSE(game->HasQuit());
  game->Wait(0.3);
  EXPECT_TRUE(game->HasQuit());
  // Compares the beginning alone, so further notes after the first are allowed.
  EXPECT_THAT(Noted(), testing::StartsWith("closing"));
}

TEST_F(MenuTest, AfterTheLastGardenNoGardenIsRunning) {
  Launch();
  game->Give("secretOrvel_0", true);
  EnterGarden1();
  // Ends the game directly, without playing the gardens. The menu must still work afterwards: the
  // reset clears the secret given above, and garden 1 can be entered again from the title.
  Main::CompletedGame();
  Play(R"(tap SettingsButton
          tap AchievementsButton
          tap Menu_reset#2
          tap butYes
          wait 1
          expect saved secretOrvel_0 0
          expect title
          tap LevelsButton
          tap LevelIcon#1
          until garden 1)");
}

TEST_F(MenuTest, TheFinalesCreditsCannotBeClosedButCanBeHurried) {
  EnterGarden1();
  // Measures how long the credits roll after their first second. That second runs at the usual
  // speed in both runs, so it is taken off together with the second waited at the end. A roll of
  // 41 seconds gives 40 here, and 5 if the rest runs eight times as fast.
  const auto secondsToRoll = [this](const std::string& lines) {
    const double start = game->Seconds();
    LevelController::me->currentLevel->OpenPopup(CreditsRollPopup::kClassName);
    Play("wait 1\nexpect not tappable PopupCloseButton\n" + lines + "\nuntil not popup\nwait 1");
    return game->Seconds() - start - 2;
  };
  // A click that is released at once must not close the credits, so this run gives their usual
  // length.
  const double usual = secondsToRoll("click 10 10");
  // Counted after the first roll, so that what a first opening may set up for good is not taken
  // for a leftover of the second.
  const platform::LiveCounts before = platform::LiveCounts::Current();
  // Pressed and not released, so the pointer stays down for the rest of the roll.
  EXPECT_NEAR(secondsToRoll("press 10 10"), usual / 8, 0.1);
  EXPECT_EQ(platform::LiveCounts::Current().listeners, before.listeners);
}

TEST_F(MenuTest, TheOutroLeadsOnOnlyByPlayingAgain) {
  walk::Options iPhone = walk::Options::Touch();
  iPhone.device.os = "IOS";
  Launch(iPhone);
  EnterGarden1();
  // Set by hand while the scene of garden 1 goes on running, and it is this scene that opens the
  // outro.
  LevelController::me->currentLevelInt = 5;
  LevelController::me->currentLevel->OpenPopup(Main::GetCreditsOutroPopup(), {}, {false, false});
  // Neither a click beside the buttons nor Escape may close the outro.
  Play("wait 3\nclick 5 5\nkey Escape\nexpect popup CreditsOutroPopupOrvel");
  ExpectLinks({{"Menu_review", "lumvale/store/ios?action=write-review"},
               {"download_pembo", "pembo/store/ios"},
               {"buttonDiscord", "pembo/chat"}});

  Play("tap secrets_button\nexpect menu");
  EXPECT_EQ(MenuContent::me->currentView, "achievements");
  Play("tap LanguageIconMC\ntap ru\ntap SettingsButton");
  // The outro is still there after the visit to the menu, and the path picks its own button, which
  // must have followed the change to Russian.
  ExpectLinks({{"OutroCreditsOrvel/buttonQNFb", "publisher/ru"}});
  Play(
      "tap play_again\nuntil title\nexpect saved completedLevelsOrvel 6\nexpect saved "
      "currentLevelOrvel 1");
}

}  // namespace
}  // namespace game
