/*
 * Checks that saved values outlast a relaunch, a kill in the middle of a save, an unreadable file
 * and a folder that cannot be written. Several tests work on the real file system and with real
 * processes, then launch again or reload so that the values are read from the store and not from
 * memory.
 */
#include "game/tools/SaveLoader.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "game/GameTest.h"

namespace game {
namespace {

using platform::Value;
using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;
using SaveLoaderTest = GameTest;

TEST_F(SaveLoaderTest, WhatIsSavedOutlivesTheRunInBothConfigurations) {
  const Value nested = Value::Record{{"list", Value::List{1, 2.5, "three", {}}}};
  for (const walk::Options& options : {walk::Options::Touch(), walk::Options()}) {
    Launch(options);
    Play("expect saved nested null");
    SaveLoader::SetData("batched", true, false);
    SaveLoader::SetData("nested", nested);
    // The save made for nested also takes along batched, which was set before it. This value comes
    // after that save, so the relaunch loses it.
    SaveLoader::SetData("unsaved", true, false);

    Launch(options);
    Play("expect saved batched true\nexpect saved unsaved null");
    EXPECT_EQ(SaveLoader::GetData("nested"), nested);
    EXPECT_EQ(std::filesystem::exists(SaveFile()), SaveLoader::SAVE_TO_FILE);
  }
  SaveLoader::Clear();
  Launch();
  Play("expect saved batched null");
}

TEST_F(SaveLoaderTest, AKillLeavesTheOldStoreOrTheNew) {
  // The size makes each save take longer, which gives the kill a better chance to land inside one.
  const std::string bulk(200'000, 'x');
  Play("given count 0\nexpect saved count 0");
  for (int round = 0; round < 12; ++round) {
    const pid_t saver = fork();
    ASSERT_GE(saver, 0);
    if (saver == 0) {
      for (int count = 0;; ++count) {
        // The count is set without a save and goes out together with bulk, so in any whole store
        // the number at the end of bulk equals count.
        SaveLoader::SetData("count", count, false);
        SaveLoader::SetData("bulk", bulk + std::to_string(count));
      }
    }
    // The delay grows from 3 ms in the first round to 21.7 ms in the last, so the kills fall at
    // different points of the saver's work.
    usleep(3000 + 1700 * round);
    kill(saver, SIGKILL);
    waitpid(saver, nullptr, 0);

    // The saver changed only its own copy of the memory, so this process has to read the store
    // again.
    SaveLoader::me->Load();
    ASSERT_TRUE(SaveLoader::HasSetData("buildID"));
    if (!SaveLoader::HasSetData("bulk")) continue;
    EXPECT_TRUE(SaveLoader::GetData("bulk") ==
                bulk + std::to_string(SaveLoader::GetData("count").Integer()));
  }
}

TEST_F(SaveLoaderTest, AFileThatMakesNoSenseIsKeptAside) {
  const std::string cutShort = "\x0A\x0B\x01\x09na";
  const std::string noRecord = "\x04\x07";
  for (const std::string& contents : {cutShort, noRecord}) {
    Write(SaveFile(), contents);
    Launch();
    Play("until title\nexpect saved buildID 1.07");
  }
  // The second bad file gets a numbered name and does not overwrite the first.
  EXPECT_EQ(Read(SaveFile() + ".unreadable"), cutShort);
  EXPECT_EQ(Read(SaveFile() + ".unreadable2"), noRecord);
}

TEST_F(SaveLoaderTest, AFailedSaveIsReportedOnceAndTriedAgain) {
  const std::string folder = std::filesystem::path(SaveFile()).parent_path();
  Write(folder, "a file in the folder's place");
  Play("until title\nwait 3");

  CaptureStderr();
  SaveLoader::SetData("kept", true);
  game->Wait(1.5);
  // The pattern has to match the whole output, so a second line from a repeated try would fail it.
  EXPECT_THAT(GetCapturedStderr(), testing::MatchesRegex("Cannot save the game[^\n]*\n"));
  std::filesystem::remove(folder);
  game->Wait(0.6);

  Launch();
  Play("expect saved kept true");
}

pid_t EndedProcess() {
  const pid_t child = fork();
  // _exit leaves without running the exit handlers that the child has inherited. The waitpid below
  // then reaps it, so its id no longer belongs to a process.
  if (child == 0) _exit(0);
  waitpid(child, nullptr, 0);
  return child;
}

TEST_F(SaveLoaderTest, AtStartDraftsOfEndedCopiesGoAndThoseOfRunningOnesStay) {
  const pid_t ended = EndedProcess();
  const pid_t endedInTheWay = EndedProcess();
  // The parent of the test is a process that is still running and is not the game itself.
  const pid_t running = getppid();
  for (const walk::Options& options : {walk::Options::Touch(), walk::Options()}) {
    Launch(options);
    Play("given completedLevelsOrvel 1\nuntil title");
    const std::string store = SaveLoader::StoreFile(game->Device().Facts());
    const auto draft = [&store](pid_t writer) {
      return store + "." + std::to_string(writer) + ".new";
    };
    Write(draft(ended), "cut short");
    Write(draft(running), "being written");
    // A folder with something in it cannot be removed like a single file, so clearing it fails.
    // That must be reported, and the game must start all the same.
    std::filesystem::create_directories(draft(endedInTheWay) + "/in the way");

    CaptureStderr();
    Launch(options);
    Play("until title\nexpect saved completedLevelsOrvel 1\ntap Menu_play\nuntil garden 1");
    EXPECT_THAT(GetCapturedStderr(),
                testing::MatchesRegex("Cannot clear away an unfinished save: [^\n]*" +
                                      std::to_string(endedInTheWay) + "\\.new: [^\n]*\n"));
    EXPECT_FALSE(std::filesystem::exists(draft(ended)));
    EXPECT_EQ(Read(draft(running)), "being written");
    std::filesystem::remove_all(draft(endedInTheWay));
    std::filesystem::remove(draft(running));
  }
}

TEST_F(SaveLoaderTest, ValuesOfTheWrongKindDoNoHarm) {
  Launch();
  for (const char* key :
       {"language", "completedLevelsOrvel", "currentLevelOrvel", "soundEnabled"}) {
    game->Give(key, Value::List{"nonsense"});
  }
  Play("tap SettingsButton\nwait 1\nexpect not tappable LevelIcon\nexpect saved language en");
}

}  // namespace
}  // namespace game
