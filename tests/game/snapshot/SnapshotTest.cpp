/*
 * Drives gardens with script lines and key presses, and checks what saving and loading a snapshot
 * does, both in ordinary use and with damaged data. SaveInStep2 supplies a good snapshot, and
 * LoadWith stores a copy with one member replaced and then presses L. The step that follows tells
 * the outcome: step 2 means that the snapshot was restored, step 1 that the garden began again.
 */
#include <span>

#include "game/DeveloperTest.h"
#include "game/elements/AlertPopup.h"
#include "game/tools/Settings.h"
#include "support/SourceFile.h"

namespace game {
namespace {

using platform::Value;

// A copy in which the member at the end of the path is replaced. A list stands for its last item.
Value With(const Value& value, std::span<const std::string> path, const Value& replacement) {
  if (path.empty()) return replacement;
  // A list uses up no part of the path: for callbacks, step the list passes step on to its last
  // item. The list must not be empty, since back() is taken from it.
  if (value.If<Value::List>()) {
    Value::List items = value.Items();
    items.back() = With(items.back(), path, replacement);
    return items;
  }
  Value::Record members = value.Members();
  members[path.front()] = With(value[path.front()], path.subspan(1), replacement);
  return members;
}

class Snapshots : public DeveloperTest {
 protected:
  void PlaySteps(const std::string& name) {
    walk::PlayFile(*player, support::SourceFile("tests/walks/steps/" + name + ".walk"));
  }
  Value SaveInStep2() {
    LaunchInto(1);
    Play("tap pemboknop\ntap pemboknop\nuntil step 2\nuntil tappable Marleenknop\nkey K");
    return SaveLoader::GetData(SlotOf(1));
  }
  void LoadWith(const Value& good, const std::vector<std::string>& path, const Value& bad) {
    SaveLoader::SetData(SlotOf(1), With(good, path, bad));
    Play("key L");
  }
};

TEST_F(Snapshots, OrdinaryPlayWritesNone) {
  LaunchInto(1);
  PlaySteps("garden1-to-slap");
  Play("key H\nwait 1\nexpect saved level1Orvel null");

  // Nor would it read one.
  Play("key K");
  // Puts what K has saved under the ordinary name, so that a read of that name would have
  // something to find.
  SaveLoader::SetData("level1Orvel", SaveLoader::GetData(SlotOf(1)));
  Play("key J\nexpect step 1\nkey A\nexpect saved level1Orvel null");
}

TEST_F(Snapshots, OutliveTheProgramAndKeepToTheirSlots) {
  LaunchInto(1);
  // N saves step 1 and K step 2, each in its own slot. After the relaunch L brings back step 2, M
  // step 1, and the second L step 2 again.
  Play("key N");
  SaveInStep2();
  LaunchInto(1);
  Play("key L\nexpect step 2\nkey M\nexpect step 1\nkey L\ntap Marleenknop\nuntil step 3");
}

TEST_F(Snapshots, NothingIsSavedBehindAPopupAndNothingLoadedFromAnEmptySlot) {
  LaunchInto(1);
  Play("tap kerstbalgeheimknop\nkey K\nexpect saved level1Orvel_debug null\nkey L\nexpect popup");
}

TEST_F(Snapshots, ATimerKeepsTheTimeItHadLeftThoughAPopupPausedIt) {
  LaunchInto(1);  // the cat can be tapped after 5 seconds
  // Two of the 5 seconds pass before the popup, and its 10 do not count, so 3 are left at the
  // save. After the load 2.6 seconds are too few, and 2.6 + 0.5 = 3.1 are enough.
  Play("wait 2\ntap kerstbalgeheimknop\nwait 10\ntap PopupCloseButton\nkey K\nwait 10\nkey L");
  Play("wait 2.6\nexpect not tappable pemboknop\nwait 0.5\nexpect tappable pemboknop");
}

// Every later snapshot has to replay the taking of the mistletoe, and the kiss that it leads to.
TEST_F(Snapshots, TheMistletoeTakenBeforeASnapshotStillLeadsToTheSecretAndTheRestOfTheGarden) {
  LaunchInto(3);
  PlaySteps("garden3-to-courting");
  Play("tap mistletoeknop\nkey K\nkey L\ndrag mistletoe mistletoeplek\nwait 1");
  Play("expect not tappable ruitbreekknop\nuntil popup popupmistletoe\ntap PopupCloseButton");
  PlaySteps("garden3-to-card");
  Play("key K\nkey L\nexpect step 3\nexpect not popup\nexpect saved secretOrvel_2 true");
  PlaySteps("garden3-puzzles");
}

TEST_F(Snapshots, ADamagedOneStartsTheGardenAfresh) {
  const Value good = SaveInStep2();
  // The empty path replaces the whole snapshot; the others replace one member, in a list that of
  // the last item.
  const std::pair<std::vector<std::string>, Value> damage[] = {
      {{}, "a text"},
      {{"class"}, {}},
      {{"class", "stepNum"}, 2e9},
      {{"class", "pembomiauw"}, "two"},
      {{"callbacks"}, 7},
      {{"callbacks", "step"}, -1},
      {{"callbacks", "type"}, "onWhim"},
      {{"callbacks", "history"}, Value::List{Value::List{"onClick"}}},
      {{"clips", "frameNumber"}, {}},
      {{"textBubbles"}, Value::List{1, 2}},
      {{"sound", "bgMusic"}, true},
      {{"cinematicBarsPresent"}, {}},
  };
  for (const auto& [path, bad] : damage) {
    SCOPED_TRACE(testing::PrintToString(path));
    // The damage does not add up from case to case, since With changes a copy and leaves the good
    // snapshot as it was.
    LoadWith(good, path, bad);
    Play("expect step 1\nexpect not popup\ntap pemboknop");
  }
}

TEST_F(Snapshots, AReplayThatFailsHalfwayStartsTheGardenAfresh) {
  SaveInStep2();
  // Registered only after the save, so that it strikes during the replay and not while step 2 is
  // first being reached.
  Callback::register_(CallbackEvent::LevelSetStep, listener, [](int step) {
    if (step == 2) throw std::runtime_error("a fault in the script");
  });
  Play("key L\nexpect step 1\nexpect not tappable Marleenknop\ntap pemboknop");
}

TEST_F(Snapshots, AClipThatIsGoneIsSkipped) {
  const Value good = SaveInStep2();
  // The long row of nines does not fit an int, and has to be skipped like the other ids rather
  // than end the load.
  for (const char* id : {"nobody#home", "999", "99999999999999999999999", "Marleenknop"}) {
    LoadWith(good, {"clips", "id"}, id);
    Play("expect step 2\nexpect tappable Marleenknop");
  }
}

TEST_F(Snapshots, AHandlerThatCannotBePlacedIsReportedAndTheGardenGoesOn) {
  LoadWith(SaveInStep2(), {"callbacks", "name"}, "unheard_of");
  Play("expect popup AlertPopup\nwait 1\nclick 600 700\nexpect step 2\ntap Marleenknop");
  EXPECT_THAT(AlertPopup::message, testing::HasSubstr(Settings::me->supportAddress));
  // ElementsAre with one item also fails if a second folder was recorded.
  EXPECT_THAT(game->Device().Recorded().folders, testing::ElementsAre(SaveFolder()));
}

}  // namespace
}  // namespace game
