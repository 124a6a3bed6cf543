/*
 * Plays labelled segments of the yard's clips and checks when a scene reports that one has ended,
 * and how it tells whether a clip is inside one. The tests put a clip on a label, register
 * handlers, let game time run and then compare what the handlers noted.
 */
#include "Yard.h"
#include "game/tools/PemboHelper.h"

namespace game {
namespace {

class Segments : public Yard {
 protected:
  Clip& cat = ClipNamed("cat");
};

TEST_F(Segments, ATriggerFiresOnceAtTheEndAndKeepsThatFramesStopOrJump) {
  const struct {
    const char* clip;
    const char* label;
    // The frame's own script has already run by then: "jump" has stopped on its last frame, 20,
    // while "loop" is back on its first, 21, and still playing.
    int frameThen;  // when the handler runs
    bool playsOn;
  } cases[] = {{"cat", "jump", 20, false}, {"cat", "loop", 21, true},  {"cat", "twitch", 35, true},
               {"cat", "home", 1, false},  {"cat", "leave", 60, true}, {"cat", "rest", 20, false},
               {"lamp", "glow", 12, true}};
  for (const auto& [name, label, frameThen, playsOn] : cases) {
    SCOPED_TRACE(label);
    std::vector<std::pair<int, bool>> firings;
    Clip& clip = ClipNamed(name);
    // Stopped on the label first, so that no frame of the segment passes before the handler is
    // registered. GotoAndPlay without a frame then starts from there.
    scene->GotoAndStop(clip, label);
    scene->OnReachedEndOfAnimationLabel(label, clip, [&](Clip& ended) {
      firings.emplace_back(ended.CurrentFrame(), scene->IsPlaying(ended));
    });
    scene->GotoAndPlay(clip);
    // Long enough for "loop" to pass its end several times, so a single firing shows that the
    // trigger was spent.
    game.Wait(2);
    EXPECT_THAT(firings, testing::ElementsAre(std::pair(frameThen, playsOn)));
  }
}

TEST_F(Segments, APermanentTriggerFiresOnEveryPass) {
  scene->OnReachedEndOfAnimationLabel("loop", cat, Note("round"), kPermanent);
  scene->GotoAndPlay(cat, "loop");
  game.Wait(1);
  EXPECT_EQ(Noted(), "round round round");
}

TEST_F(Segments, ProbesAreNotHeardAndATriggerSilencesItsEndFrame) {
  scene->OnEvent("mew", Note("mew"), kPermanent);
  scene->OnEvent("landed", Note("landed"), kPermanent);
  scene->GotoAndPlay(cat, "jump");
  game.Wait(1);
  EXPECT_EQ(Noted(), "mew landed");

  scene->GotoAndPlay(cat, "jump");
  scene->OnReachedEndOfAnimation(cat, Note("end"));
  // Called for its side effects, of which there must be none: if looking for the segment's bounds
  // sent the events of its frames, more words would be noted. "landed" is missing below because
  // the trigger took over the end frame.
  scene->IsPlayingInLabel("jump", cat);
  game.Wait(1);
  EXPECT_EQ(Noted(), "mew end");
}

TEST_F(Segments, TheLabelTestKnowsWhereASegmentBeginsAndEnds) {
  const struct {
    const char* label;
    int inside[2];
    int outside[2];
  } cases[] = {
      {"rest", {1, 1}, {2, 10}}, {"jump", {10, 20}, {9, 21}}, {"loop", {21, 29}, {20, 31}}};
  for (const auto& [label, inside, outside] : cases) {
    // Tries the first and last frame given as inside, then one frame on either side.
    for (const int frame : {inside[0], inside[1], outside[0], outside[1]}) {
      scene->GotoAndStop(cat, frame);
      EXPECT_EQ(scene->IsPlayingInLabel(label, cat), frame == inside[0] || frame == inside[1])
          << label << " " << frame;
    }
  }
  scene->GotoAndStop(cat, "rest");
  EXPECT_FALSE(PemboHelper::KeepsPlaying(cat));
}

TEST_F(Segments, AMissingLabelIsAFailureThatNamesClipAndLabel) {
  EXPECT_THAT([&] { scene->OnReachedEndOfAnimationLabel("dance", cat, [] {}); },
              testing::ThrowsMessage<std::exception>(testing::ContainsRegex("cat.*dance")));
  // The failed search must not leave the scene deaf to events.
  EXPECT_TRUE(scene->listenToEvents);
}

}  // namespace
}  // namespace game
