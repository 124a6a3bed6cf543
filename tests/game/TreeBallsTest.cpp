// Garden 3's ball puzzle, played by hand: what a walk cannot see, namely where the balls are.
#include "game/CustomFunctions.h"
#include "game/GameTest.h"
#include "walk/Player.h"

namespace game {
namespace {

// Each test opens the tree's close-up through OpenTree, moves balls, and reads the result back
// with Hooks, which compares positions on the screen. A fresh tree gives 14, 12, 17, 2.
class TreeBallsTest : public GameTest {
 protected:
  void OpenTree(const walk::Options& options = {}) {
    Launch(options);
    Play("given completedLevelsOrvel 3\ngiven currentLevelOrvel 3\ntap Menu_play\nuntil garden 3");
    Play("tap kerstboomcloseupknop\nwait 2");
  }
  void Reopen() { Play("until not popup\ntap kerstboomcloseupknop\nwait 2"); }

  static Node& Find(const std::string& name) { return *walk::FindAll(name).at(0); }
  static Point OnScreen(const std::string& name) { return Find(name).LocalToGlobal({}); }

  // The hooks of red, green, blue and white; 0 for a ball that is on none.
  static std::vector<int> Hooks() {
    // Counts down from hook 18 until one lies within half a pixel of the ball; a ball still on its
    // way matches none and ends at 0.
    std::vector<int> hooks;
    for (const char* ball : {"rodeBal", "groeneBal", "blauweBal", "witteBal"}) {
      int& hook = hooks.emplace_back(18);
      while (hook > 0 &&
             (OnScreen("balpunt" + std::to_string(hook)) - OnScreen(ball)).Length() > 0.5)
        --hook;
    }
    return hooks;
  }
};

using testing::ElementsAre;

TEST_F(TreeBallsTest, SwapsBallsAndKeepsThemEvenIfClosedWhileTheyTravel) {
  OpenTree();
  EXPECT_THAT(Hooks(), ElementsAre(14, 12, 17, 2));
  // Hook 2 holds the white ball, so red and white trade places. After 0.1 seconds white is still
  // travelling and must refuse a drag.
  Play("drag rodeBal balpunt2\nwait 0.1");
  EXPECT_FALSE(walk::TakesDrag(Find("witteBal")));
  Play("wait 1");
  EXPECT_THAT(Hooks(), ElementsAre(2, 12, 17, 14));

  // Closes while blue is on its way from 17 to 12; the reopened tree must show the finished swap.
  Play("drag groeneBal balpunt17\ntap PopupCloseButton");
  Reopen();
  EXPECT_THAT(Hooks(), ElementsAre(2, 17, 12, 14));
}

TEST_F(TreeBallsTest, SendsBackABallThatIsDroppedFarFromAnyHook) {
  OpenTree();
  player->Swipe(OnScreen("witteBal"), Find("popupkerstboom").LocalToGlobal({60, 60}));
  Play("wait 1");
  EXPECT_THAT(Hooks(), ElementsAre(14, 12, 17, 2));
}

TEST_F(TreeBallsTest, LosesNoBallThatIsHeldWhenTheCloseUpCloses) {
  OpenTree(walk::Options::Touch());
  player->Press(OnScreen("rodeBal"));
  player->Move(OnScreen("balpunt9"));
  Play("wait 0.5");
  ASSERT_THAT(Hooks(), ElementsAre(9, 12, 17, 2));
  // Closes under a finger that still holds red over hook 9. The late release must do no harm, and
  // red is back on 14.
  walk::CurrentGarden()->ClosePopup();
  player->Release();
  Reopen();
  EXPECT_THAT(Hooks(), ElementsAre(14, 12, 17, 2));
}

}  // namespace
}  // namespace game
