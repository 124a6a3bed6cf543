/*
 * Plays a garden through once and collects a snapshot whenever the registered callbacks have
 * changed, then relaunches and restores each snapshot in turn. Each restored state is saved at
 * once into a second slot, and both records are turned into sets of text lines, so that a failure
 * lists what was lost and what was added. From the last snapshot of each run of equal steps the
 * garden is also played on to its end. The steps met on the way must be exactly those that the
 * parameter lists.
 */
#include <map>
#include <set>

#include "game/CustomFunctions.h"
#include "game/DeveloperTest.h"
#include "game/controllers/LevelController.h"
#include "game/snapshot/Snapshot.h"

namespace game {
namespace {

using platform::Value;

struct Garden {
  int number;
  std::set<int> steps;
};

// GoogleTest finds this by argument-dependent lookup and uses it to print the parameter.
void PrintTo(const Garden& garden, std::ostream* out) { *out << "garden" << garden.number; }

int StepOf(const Value& snapshot) { return snapshot["class"]["stepNum"].Integer(); }

// One line for each thing that a restore has to get right, in a form that a failure can show.
std::set<std::string> Facts(const Value& record) {
  // The record is read against the fields of the running garden, so a garden must have been
  // entered before this is called.
  const Snapshot snapshot = Snapshot::FromValue(record, walk::CurrentGarden()->savedFields.All());
  std::set<std::string> facts(snapshot.textBubbles.begin(), snapshot.textBubbles.end());
  for (const RegistrationEntry& entry : snapshot.callbacks) {
    if (entry.link.id == "Kitten_miauw") continue;
    std::string line = "step " + std::to_string(entry.step) + ": ";
    for (const Link& link : entry.history) line += link.id + " > ";
    // The position is rounded, so a small drift between two saves shows only when it crosses a
    // half: 2.6 and 3.4 give the same line.
    facts.insert(line + entry.link.id + " " + std::to_string(std::lround(entry.timerPosition)));
  }
  for (const ClipEntry& clip : snapshot.clips) {
    facts.insert(clip.id + " on " + std::to_string(clip.frameNumber) +
                 (clip.driven ? " playing" : "") + (clip.visible ? "" : " hidden"));
  }
  return facts;
}

std::vector<std::string> Without(const std::set<std::string>& a, const std::set<std::string>& b) {
  std::vector<std::string> rest;
  // set_difference needs both ranges sorted, which std::set provides.
  std::ranges::set_difference(a, b, std::back_inserter(rest));
  return rest;
}

class EveryStep : public DeveloperTest, public testing::WithParamInterface<Garden> {
 protected:
  // Plays the garden, and presses K whenever it has changed what it is waiting for.
  std::vector<Value> GatherSnapshots() {
    std::vector<Value> snapshots;
    Object watcher;
    bool changed = true;
    Callback::register_(CallbackEvent::SetCallbackForEvent, watcher, [&] { changed = true; });
    Callback::register_(CallbackEvent::RemovedCallbackForEvent, watcher, [&] { changed = true; });
    Callback::register_(CallbackEvent::CompletedLevel, watcher, [&] { watcher.EndTasks(); });
    // The credits. What their end registers has no history, and so cannot be replayed.
    Callback::register_(CallbackEvent::PemboTobyHug, watcher, [&] { watcher.EndTasks(); });
    TheStage().exitFrame.Connect(watcher, [&] {
      // The popup test comes first, so the flag stays set while a popup is open and K is pressed
      // on the first frame after it has closed.
      if (!LevelController::me->IsPopupOpen() && std::exchange(changed, false)) HoldKey('K');
    });
    TheStage().keyDown.Connect(watcher, [&] {
      const Value& saved = SaveLoader::GetData(slot);
      if (snapshots.empty() || saved["callbacks"] != snapshots.back()["callbacks"]) {
        snapshots.push_back(saved);
      }
    });
    Play("wander");
    return snapshots;
  }

  // Loads it, and saves again into the other slot before anything has moved.
  void Restore(const Value& snapshot) {
    SaveLoader::SetData(slot, snapshot, false);
    // Without this, a save left by the previous snapshot could pass for the new one if N wrote
    // nothing.
    SaveLoader::SetData(slot + "3", {}, false);
    HoldKey('L');
    HoldKey('N');
    game->Frame();
    const Value again = SaveLoader::GetData(slot + "3");
    ASSERT_FALSE(again.IsNull()) << "the load has reported a problem";
    EXPECT_THAT(Without(Facts(snapshot), Facts(again)), testing::IsEmpty()) << "were lost";
    EXPECT_THAT(Without(Facts(again), Facts(snapshot)), testing::IsEmpty()) << "were not there";
    for (const char* member : {"class", "sound", "cinematicBarsPresent"}) {
      EXPECT_TRUE(again[member] == snapshot[member]) << member;
    }
  }

  const int garden = GetParam().number;
  const std::string slot = SlotOf(garden);
};

TEST_P(EveryStep, IsRestoredAfterARestartAndCanBePlayedToTheEnd) {
  LaunchInto(garden);
  const std::vector<Value> snapshots = GatherSnapshots();

  LaunchInto(garden);
  std::set<int> steps;
  // For snapshots in steps 1, 1 and 2 all three are restored, but only the second and third are
  // played on.
  for (size_t i = 0; i < snapshots.size(); ++i) {
    const int step = StepOf(snapshots[i]);
    SCOPED_TRACE("snapshot " + std::to_string(i) + ", in step " + std::to_string(step));
    Restore(snapshots[i]);
    steps.insert(step);
    // A step's last snapshot has the longest histories.
    if (i + 1 < snapshots.size() && StepOf(snapshots[i + 1]) == step) continue;
    EXPECT_NO_THROW(Play("wander"));
    // Playing on has left the garden, and the next restore needs one to load into.
    Enter(garden);
  }
  EXPECT_EQ(steps, GetParam().steps);
}

INSTANTIATE_TEST_SUITE_P(Snapshots, EveryStep,
                         testing::Values(Garden{1, {1, 2, 3, 4, 5, 6}}, Garden{2, {1, 2, 3}},
                                         Garden{3, {1, 2, 3, 4}}, Garden{4, {1, 2, 3, 4}},
                                         Garden{5, {1, 2, 3, 4, 5}}));

}  // namespace
}  // namespace game
