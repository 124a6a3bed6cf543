/*
 * Renders sound recipes and scores from a scratch folder and measures the decoded audio, since the
 * bytes alone say little about what is heard. Each test hands its recipe and score text to one
 * helper, which writes both files and opens a library on the folder. Other tests look at names,
 * fingerprints and the messages for faulty recipes.
 */
#include "pack/sound/SoundLibrary.h"

#include <gmock/gmock.h>

#include <cmath>

#include "pack/sound/Sox.h"
#include "pack/sound/Workshop.h"

namespace pack {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr char kScoreHeader[] = "X:1\nM:2/4\nL:1/4\nQ:1/4=120\nK:C\n";

class SoundLibraryTest : public testing::Test {
 protected:
  // The file names stay the same from call to call, so a test can call this again with changed
  // text and compare the results.
  SoundLibrary Library(const std::string& recipes, const std::string& score = "") {
    content_.Write("a.sounds.yaml", recipes);
    content_.Write("tune.abc", kScoreHeader + score);
    return SoundLibrary(content_.PathOf(""));
  }

  static double DecibelsBetween(const Audio& audio, double from, double to) {
    return ToDecibels(Peak({audio.begin() + SamplesIn(from), audio.begin() + SamplesIn(to)}));
  }

  // A tone rises through zero once per cycle, so the count divided by the seconds is its
  // frequency. The loop reads one sample past the span, so the audio must go on after it.
  static int RisingCrossings(const Audio& audio, double from, double to) {
    int count = 0;
    for (std::size_t i = SamplesIn(from); i < SamplesIn(to); ++i) {
      count += audio[i].left < 0 && audio[i + 1].left >= 0;
    }
    return count;
  }

  Workshop content_;
};

TEST_F(SoundLibraryTest, ListsSoundsByFolderButNotIngredients) {
  // One folder's name begins with the other's, so comparing path prefixes alone would list
  // garden10 under garden1 too.
  for (const std::string folder : {"garden1", "garden10"}) {
    std::filesystem::create_directory(content_.PathOf(folder));
    content_.Write(folder + "/b.sounds.yaml", folder + "Bell: {use: _bell}");
  }
  const SoundLibrary library = Library("_bell: {strike: [[900, 1, 0]]}");

  // Names come sorted by character, and '0' sorts before 'B'.
  EXPECT_THAT(library.Names(), ElementsAre("garden10Bell", "garden1Bell"));
  EXPECT_THAT(library.NamesUnder(content_.PathOf("garden1")), ElementsAre("garden1Bell"));
  EXPECT_FALSE(library.Has("_bell"));
}

TEST_F(SoundLibraryTest, MixesLayersAtTheirTimesPitchesAndGains) {
  const Audio audio = DecodeOgg(Library(R"(
_beep: {tone: 1000, seconds: 0.4}
beeps:
  layers:
    - {use: _beep}
    - {use: _beep, at: 1, transpose: 12, gain: -12}
)")
                                    .Render("beeps"));

  // An octave up also halves the length: the second beep starts at 1 and lasts 0.4 / 2 = 0.2
  // seconds, which makes 1.2.
  EXPECT_NEAR(SecondsOf(audio), 1.2, 0.01);
  EXPECT_NEAR(ToDecibels(Loudness(audio, kMomentSeconds)), -17, 0.5);
  EXPECT_LT(DecibelsBetween(audio, 0.5, 0.9), -70);
  EXPECT_NEAR(DecibelsBetween(audio, 0.1, 0.3) - DecibelsBetween(audio, 1.05, 1.15), 12, 0.5);
  // 1000 Hz raised by an octave is 2000 Hz, and 0.1 seconds of that have 200 cycles.
  EXPECT_NEAR(RisingCrossings(audio, 1.05, 1.15), 200, 1);
}

TEST_F(SoundLibraryTest, NeverClipsAndGivesTheSameBytesEveryTime) {
  const std::string recipes = R"(
_cat: {pitch: 500, size: 0.6, breath: 0.2}
din:
  level: 40
  room: garden
  layers:
    - {voice: _cat, say: [[miau, 0.3, 0, 5], 0.1]}
    - {noise: 3000, seconds: 0.01, scatter: {count: 20, seconds: 0.3, vary: 5}}
    - {notes: CE, instrument: celesta, effects: highpass 200}
)";
  const platform::Bytes ogg = Library(recipes).Render("din");

  EXPECT_EQ(ogg, Library(recipes).Render("din"));
  // The peak is taken after decoding because lossy coding can move it. The lower bound keeps a
  // result that is merely too quiet from passing.
  EXPECT_THAT(Peak(DecodeOgg(ogg)), testing::AllOf(testing::Gt(0.6), testing::Lt(0.95)));
}

TEST_F(SoundLibraryTest, MusicEndsOnItsLastBarLineAndRingsOnIntoItsStart) {
  // The first bar has two quarters at 120 a minute, 1 second, and the second has two at 60, 2
  // seconds. The note ends half a second before the bar line, so only its echo reaches the end.
  const SoundLibrary library = Library("tune: {music: true, score: tune.abc, room: hall}",
                                       "%%MIDI program 8\nz2|[Q:1/4=60]z c/ z/|\n");
  const Audio audio = DecodeOgg(library.Render("tune"));

  EXPECT_TRUE(library.IsMusic("tune"));
  ASSERT_EQ(audio.size(), SamplesIn(3));
  // The score begins with a rest, so this can only be the echo of its last note.
  EXPECT_NEAR(DecibelsBetween(audio, 0, 0.05), DecibelsBetween(audio, 2.95, 3), 6);
}

TEST_F(SoundLibraryTest, FingerprintFollowsAllThatASoundIsMadeOfAndNothingElse) {
  // The pitch lies two recipes away from duet, so the fingerprint must follow uses of uses. The
  // unrelated recipe goes in front and moves the others down a line, so places in the file must
  // not count either.
  const auto fingerprint = [this](const std::string& pitch, const std::string& score,
                                  const std::string& other) {
    return Library(other + "_cat: {size: 1, pitch: " + pitch + "}\n" +
                       "_meow: {voice: _cat, say: [[a, 1, 0]]}\n" +
                       "duet: {layers: [{use: _meow}, {score: tune.abc}]}",
                   score)
        .Fingerprint("duet");
  };
  const std::string first = fingerprint("500", "CD|", "");

  EXPECT_NE(first, fingerprint("600", "CD|", ""));
  EXPECT_NE(first, fingerprint("500", "CE|", ""));
  EXPECT_EQ(first, fingerprint("500", "CD|", "other: {tone: 100, seconds: 1}\n"));
}

TEST_F(SoundLibraryTest, ReportsMistakesWithFileAndLine) {
  const struct {
    std::string recipe, score, message;
  } cases[] = {
      {"{use: _nothing}", "", "a.sounds.yaml:2: there is no recipe '_nothing'"},
      {"{layers: [{use: bad}]}", "", "a.sounds.yaml:2: this recipe uses itself"},
      {"{tone: 440, seconds: 1, focus: 2}", "", "a.sounds.yaml:2: unknown key 'focus'"},
      {"{tone: 440, seconds: -1}", "", "a.sounds.yaml:2: expected a number from"},
      {"{tone: 440, seconds: 1, shape: 0}", "", "a.sounds.yaml:2: this makes no sound"},
      {"{tone: 440, seconds: 1, effects: '; true'}", "", "a.sounds.yaml:2: SoX refuses"},
      {"{tone: 440, seconds: 1, music: true}", "", "a.sounds.yaml:2: music needs a score"},
      {"{notes: C, instrument: kazoo}", "", "a.sounds.yaml:2: unknown instrument 'kazoo'"},
      {"{score: lost.abc}", "", "a.sounds.yaml:2: there is no score"},
      {"{score: tune.abc}", "%%MIDI program 8\nCD|\nEFG|CD|\n", "tune.abc:8:"},
      {"{score: tune.abc}", "CD|\n", "tune.abc:1: every voice needs a %%MIDI program"},
      {"{score: tune.abc}", "V:1\n%%MIDI program 8\nCD|\nV:2\n%%MIDI program 8\nCD|EF|\n",
       "tune.abc:12:"},
  };
  for (const auto& mistake : cases) {
    EXPECT_THAT([&] { Library("\nbad: " + mistake.recipe, mistake.score).Render("bad"); },
                ThrowsMessage<SourceError>(HasSubstr(mistake.message)));
  }
}

}  // namespace
}  // namespace pack
