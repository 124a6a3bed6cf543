/*
 * Checks that a walk script stops with a Failure when a line is malformed, does not hold, or lets
 * an error in the game come up. The message has to name the file and line, the place in the game
 * and what could be tapped there.
 */
#include "walk/Script.h"

#include "game/GameTest.h"

namespace game {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;
using WalkScript = GameTest;

TEST_F(WalkScript, ALineThatDoesNotHoldSaysWhereAndWhatCouldBeTapped) {
  const std::string inner = PackagesFile("steps/inner.walk");
  Write(inner, "# A comment.\nuntil garden 1\ntap nothing#2  # another\n");
  Write(PackagesFile("outer.walk"),
        "given completedLevelsOrvel 1\ntap SettingsButton\ntap LevelIcon#1\ninclude "
        "steps/inner.walk");
  Launch();
  EXPECT_THAT(
      [&] { walk::PlayFile(*player, PackagesFile("outer.walk")); },
      ThrowsMessage<walk::Failure>(AllOf(testing::StartsWith(inner + ":3:"),
                                         HasSubstr("garden 1, step 1"), HasSubstr("pemboknop"))));
}

TEST_F(WalkScript, NothingWrongPassesUnnoticed) {
  Play("until title");
  // Each line is played by itself at the title. Some cannot be read as commands, and others are
  // well formed but untrue there.
  for (const char* line : {"jump",
                           "tap",
                           "wait soon",
                           "key Hyper",
                           "given late 1",
                           "press 1 1 1",
                           "include missing.walk",
                           "expect not",
                           "expect not sunny",
                           "expect garden one",
                           "expect not title",
                           "expect interlude",
                           "expect garden 1",
                           "expect step 9",
                           "expect popup",
                           "expect menu",
                           "expect tappable HelpButton",
                           "expect frame SoundToggle 2",
                           "expect saved buildID 1",
                           "expect heard ClickOffWav"}) {
    EXPECT_THROW(Play(line), walk::Failure) << line;
  }
  // The error comes from a task of the game while the script merely waits, and its text must
  // survive in the Failure.
  After(listener, 0.5, [] { throw std::runtime_error("the kettle boiled dry"); });
  EXPECT_THAT([&] { Play("wait 1"); }, ThrowsMessage<walk::Failure>(HasSubstr("kettle")));
}

}  // namespace
}  // namespace game
