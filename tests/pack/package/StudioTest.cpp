/*
 * Builds a small package from written sources and checks that the result is repeatable, that the
 * cache limits what is made again, and that damaged packages are refused with a PackageError.
 * Build writes the package and returns its path, which the tests then read back, alter or delete.
 * The last test makes its packages directly from symbols, without any sources.
 */
#include <gmock/gmock.h>

#include "../TestContent.h"
#include "platform/packages/PackageFile.h"

namespace pack {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

// The script in frame 5 plays the label again, which stands for frame 2. Block is used by Scene,
// and so comes before it in the finished package.
constexpr const char* kTimelines = R"(
drawings: blocks.svg
Scene:
  frames: 6
  labels: {again: 2}
  scripts: {5: [send hello, play again]}
  layers:
    - {clip: Block, name: block, window: [0, 0, 200, 100, 5]}
    - {rig: walker, keys: {2-4: {pose: crouch}}}
    - {hotspot: [0, 0, 80, 80], name: knop}
    - {text: {size: [100, 30], points: 12, says: hello}}
Block: {layers: [{drawing: red}]}
)";

class StudioTest : public testing::Test {
 protected:
  StudioTest() { content_.Write("scene/scene.yaml", kTimelines); }

  std::string Build(const std::string& folder, Cache& cache) {
    const std::string path = content_.folder.Path() + "/" + folder;
    EXPECT_THAT(Studio(content_.Folder(), cache).Build(path), IsEmpty());
    return path + "/test.pack";
  }

  TestContent content_;
};

TEST_F(StudioTest, TheSameSourcesGiveTheSameBytesAndSurviveTheRoundTrip) {
  // A cache in a folder of its own makes the second build start from nothing, so equal bytes
  // cannot come from reusing the first build's pieces.
  Cache other(content_.folder.Path() + "/other", false);
  const std::string file = Build("a", content_.cache);
  EXPECT_EQ(platform::ReadFile(file), platform::ReadFile(Build("b", other)));

  const platform::Package package = platform::ReadPackage(file);
  EXPECT_EQ(platform::EncodePackage(package), platform::ReadZip(file));
  ASSERT_EQ(package.symbols.size(), 2U);
  EXPECT_FALSE(package.symbols[0]->hasClass);
  // Action 1 is the second in the list, play again, with its label resolved to a frame number.
  EXPECT_EQ(package.symbols[1]->scripts.at(5)[1].frame, 2);
}

TEST_F(StudioTest, OnlyAChangedDrawingIsMadeAgain) {
  Build("a", content_.cache);
  const int made = content_.cache.MadeCount();
  // The new symbol turns a drawing that is already in the cache, so the drawing itself need not be
  // made again.
  content_.Write("scene/more.yaml", "More: {layers: [{drawing: 'blocks.svg#red', turn: 40}]}");
  Build("a", content_.cache);
  EXPECT_LE(content_.cache.MadeCount(), made + 1) << "at most the page, in its new order";

  const std::string file = content_.Folder() / "scene/blocks.svg";
  const platform::Bytes bytes = *platform::ReadFile(file);
  std::string drawing(bytes.begin(), bytes.end());
  content_.Write("scene/blocks.svg", drawing.replace(drawing.find("#ff0000"), 7, "#00ff00"));
  const int before = content_.cache.MadeCount();
  Build("a", content_.cache);
  EXPECT_EQ(content_.cache.MadeCount(), before + 2) << "the piece and its page";
}

TEST_F(StudioTest, AMissingTruncatedOrCorruptedFileIsAnErrorThatNamesIt) {
  const std::string file = Build("a", content_.cache);
  const platform::Bytes good = *platform::ReadFile(file);
  const auto isRefused = testing::ThrowsMessage<platform::PackageError>(HasSubstr(file));
  const auto read = [&file] { platform::ReadPackage(file); };

  platform::Bytes corrupted = good;
  corrupted[good.size() / 2] ^= 0x10;
  // The three cases are one flipped bit in the middle, a file without its last 40 bytes, and an
  // empty file.
  for (const platform::Bytes& bad : {corrupted, {good.begin(), good.end() - 40}, {}}) {
    platform::ReplaceFile(file, bad);
    EXPECT_THAT(read, isRefused);
  }
  platform::RemoveFile(file);
  EXPECT_THAT(read, isRefused);
}

// Damage behind good checksums: whatever still loads has to be safe to pose.
TEST_F(StudioTest, NoDamageToTheIndexGetsPastTheReader) {
  const platform::ZipEntries good = platform::ReadZip(Build("a", content_.cache));
  int refused = 0;
  for (std::size_t at = 0; at < good.at("index").size(); ++at) {
    platform::ZipEntries damaged = good;
    // Changes one byte of the index per round, always starting from a fresh copy of the good
    // entries.
    damaged["index"][at] ^= 0x41;
    try {
      const platform::Package package = platform::DecodePackage(damaged);
      for (const platform::Layer& layer : package.symbols.back()->layers) {
        const auto* figure =
            std::get_if<std::shared_ptr<const platform::Performance>>(&layer.content);
        // Posing the figure makes use of the loaded numbers. An exception other than PackageError,
        // here or while decoding, is not caught and fails the test.
        if (figure) FigureMeshes(**figure, layer.placements.back().look, 0);
      }
    } catch (const platform::PackageError&) {
      ++refused;
    }
  }
  // Guards against a loop that proves nothing because no damage was ever noticed.
  EXPECT_GT(refused, 0);
}

TEST(Package, ScriptsThatJumpInACircleAreRefused) {
  const auto load = [](std::map<int, std::vector<platform::Action>> scripts) {
    const platform::Symbol symbol{.frameCount = 3, .scripts = std::move(scripts)};
    platform::DecodePackage(
        platform::EncodePackage({.symbols = {std::make_shared<platform::Symbol>(symbol)}}));
  };
  constexpr auto kPlay = platform::Action::Kind::kGotoAndPlay;
  // A frame may jump to itself, so 3 to 1 to 2 comes to rest at 2.
  EXPECT_NO_THROW(load({{1, {{kPlay, 2}}}, {2, {{kPlay, 2}}}, {3, {{kPlay, 1}}}}));
  EXPECT_THROW(load({{1, {{kPlay, 2}}}, {2, {{kPlay, 1}}}}), platform::PackageError);
  // One script is enough for a circle: it leaves frame 1 for 2 and then goes back to 1, where it
  // would run again.
  EXPECT_THROW(load({{1, {{kPlay, 2}, {kPlay, 1}}}}), platform::PackageError);
}

}  // namespace
}  // namespace pack
