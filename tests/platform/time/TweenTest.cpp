/*
 * Steps a simulated runtime frame by frame, sixty to the second, and checks where tweens and
 * timers have brought a node. The shared counter records completions and timer firings, so a test
 * can tell an animation that finished from one that was stopped, replaced or lost its owner.
 */
#include "platform/time/Tween.h"

#include "support/RuntimeTest.h"

namespace platform {
namespace {

constexpr double kClose = 1e-4;

class TweenTest : public support::RuntimeTest {
 protected:
  Container& node = stage.Add<Container>();
  int completions = 0;
  Handler<> count = [this] { ++completions; };
};

TEST(Ease, CurvesHaveTheirShapes) {
  const struct {
    Easing easing;
    double atQuarter;
  } cases[] = {{ease::QuadIn, 0.0625},       {ease::QuadOut, 0.4375},   {ease::QuadInOut, 0.125},
               {ease::QuartOut, 0.6836},     {ease::QuintOut, 0.7627},  {ease::BackIn(3), -0.125},
               {ease::BackOut(1.2), 0.7469}, {ease::ElasticOut, 0.9116}};
  for (const auto& [easing, atQuarter] : cases) {
    EXPECT_NEAR(easing(0), 0, kClose);
    EXPECT_NEAR(easing(0.25), atQuarter, kClose);
    // Looser than the other checks because the usual elastic formula is still about 0.0005 off at
    // its end.
    EXPECT_NEAR(easing(1), 1, 1e-3);
  }
}

TEST_F(TweenTest, StartsFromWhereThePropertyStandsAfterTheDelayAndEndsExactly) {
  Animate(node, 1).X(200).Delay(0.5).Then(count);
  RunFrames(10);
  node.SetX(100);
  RunFrames(50);
  // The delay takes 30 of the 60 frames. Halfway from 100, the default curve has covered 1 - 0.5 *
  // 0.5 = 0.75 of the way.
  EXPECT_NEAR(node.X(), 175, kClose);
  RunFrames(30);
  EXPECT_EQ(node.X(), 200);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(IsTweening(node));
}

TEST_F(TweenTest, TakesOverOnlyItsOwnPropertiesAndOnlyOnceItStarts) {
  Animate(node, 1).X(60).Y(60).Ease(ease::Linear);
  Animate(node, 0.5).Alpha(0).Then(count);
  Animate(node, 0).X(-1).Delay(0.5);
  RunFrames(29);
  EXPECT_NEAR(node.X(), 29, kClose);

  // The older fade would end in frame 30. The new one takes over its property first, so its
  // completion handler must not run.
  Animate(node, 1).Alpha(1);  // in the very frame in which the other would have completed
  RunFrames(61);
  EXPECT_EQ(node.Position(), (Point{-1, 60}));
  EXPECT_EQ(node.Alpha(), 1);
  EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, CanBeStretchedFinishedStoppedAndDelayedInFrames) {
  Tween tween = Animate(node, 1).X(100).Ease(ease::Linear).Then(count);
  RunFrames(30);
  // Progress is kept: the half still to go now lasts two seconds, so one second adds a quarter and
  // gives 75.
  tween.SetDuration(4);
  RunFrames(60);
  EXPECT_NEAR(node.X(), 75, kClose);
  FinishTweens(node);
  EXPECT_EQ(node.X(), 100);

  Animate(node, 1).X(0).Then(count);
  StopTweens(node);
  Animate(node, 0).Y(1).DelayFrames(70);
  RunFrames(69);
  EXPECT_EQ(node.Position(), (Point{100, 0}));
  RunFrames(1);
  EXPECT_EQ(node.Y(), 1);
  // Finishing the first tween counted once; stopping the second counted nothing.
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, TweensAndTimersEndWithTheirOwner) {
  const LiveCounts before = LiveCounts::Current();
  {
    struct : Object {
      double value = 0;
    } owner;
    Animate(owner, 1).Value(owner.value, 1).Then(count);
    // The tween moves the node but belongs to the owner, so it must end although the node lives
    // on.
    Animate(node, 1).X(1).OwnedBy(owner).Then(count);
    Every(owner, 0.5, count);
    RunFrames(1);
    EXPECT_GT(owner.value, 0);
  }
  EXPECT_EQ(LiveCounts::Current(), before);
  RunFrames(70);
  EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, ARepeatingTimerDoesNotDriftAndCatchesUpWithinABudget) {
  const Timer timer = Every(node, 1.0 / 40, count);
  RunFrames(600);
  // A firing is due every 1.5 frames. Restarting the period at each firing would stretch that to
  // two frames and give 300.
  EXPECT_EQ(completions, 400);

  timer.SetPeriod(1e-6);
  RunFrames(1);
  timer.SetPeriod(1);
  // These frames fall short of the new period, so a firing here could only come from a backlog
  // that should have been dropped.
  RunFrames(59);
  EXPECT_EQ(completions, 400 + Timers::kMostFiringsInAFrame);
}

}  // namespace
}  // namespace platform
