/*
 * Measures how many frames clips move in a given time under the playback controller. The tests add
 * clips without pictures to a yard, set flags, speeds, popups or the menu, and compare the counts
 * from Moves. A scene runs at 30 frames a second unless told otherwise, so 30 is the plain result
 * for one second.
 */
#include "game/controllers/PlaybackController.h"

#include "game/scripting/Yard.h"

namespace game {
namespace {

using platform::Action;

class PlaybackTest : public Yard {
 protected:
  // Long enough that a clip never loops within a test, which would spoil the difference of its
  // frames.
  static constexpr int kLong = 1000;

  // A clip without pictures, stopping on that frame if there is one.
  static Clip& AddClip(Container& parent, int frames, int stopFrame = 0) {
    auto symbol = std::make_shared<platform::Symbol>();
    symbol->hasClass = true;
    symbol->frameCount = frames;
    if (stopFrame > 0) symbol->scripts[stopFrame] = {{.kind = Action::Kind::kStop}};
    return parent.Add<Clip>(std::shared_ptr<const platform::Symbol>(symbol));
  }

  // How many frames each clip moves in that time, once a handler has let the playback find them.
  std::vector<int> Moves(const std::vector<Clip*>& clips, double seconds = 1) {
    scene->ExecuteCallback([] {});
    std::vector<int> moves;
    moves.reserve(clips.size());
    // Starts from minus the present frame, so that adding the later one leaves the distance.
    for (const Clip* clip : clips) moves.push_back(-clip->CurrentFrame());
    game.Wait(seconds);
    for (size_t i = 0; i < clips.size(); ++i) moves[i] += clips[i]->CurrentFrame();
    return moves;
  }
};

using testing::ElementsAre;

TEST_F(PlaybackTest, StepsClipsAtTheScenesRate) {
  Clip& plain = AddClip(scene, kLong);
  Clip& nested = AddClip(AddClip(scene, 1), kLong);
  Clip& fast = AddClip(scene, kLong);
  Clip& slow = AddClip(scene, kLong);
  Clip& ignored = AddClip(scene, kLong);
  Flags(fast).framesPerTick = 4;
  Flags(slow).framesPerTick = 0.5;
  Flags(ignored).ignoreCustomPlayback = true;
  // 30 a second, also for a nested clip; 4 and 0.5 frames per tick make 120 and 15. The clip that
  // ignores the playback runs at 60.
  EXPECT_THAT(Moves({&plain, &nested, &fast, &slow, &ignored}), ElementsAre(30, 30, 120, 15, 60));

  PlaybackController::me->SetFps(40);
  EXPECT_THAT(Moves({&plain}, 1.01), ElementsAre(40));
  PlaybackController::me->SetSpeedFactor(5);
  EXPECT_NEAR(Moves({&plain})[0], 200, 1);
  EnterYard();
  EXPECT_EQ(PlaybackController::me->GetSpeedFactor(), 1);
}

TEST_F(PlaybackTest, LoopsStopsAndResumes) {
  Clip& looping = AddClip(scene, 7);
  Clip& stopping = AddClip(scene, kLong, 12);
  Clip& waiting = AddClip(scene, kLong, 1);
  // Thirty steps in a loop of 7 end 2 frames on. From frame 1 to the stop on 12 is 11 steps, and a
  // stop on frame 1 allows none.
  EXPECT_THAT(Moves({&looping, &stopping, &waiting}), ElementsAre(30 % 7, 11, 0));
  EXPECT_FALSE(scene->IsPlaying(stopping));

  scene->GotoAndStop(looping, 3);
  // Without a frame it goes on from where it stopped, past the stop on 12.
  scene->GotoAndPlay(stopping);
  waiting.Play();
  EXPECT_THAT(Moves({&looping, &stopping, &waiting}), ElementsAre(0, 30, 30));
}

TEST_F(PlaybackTest, HoldsTheSceneBehindAPopupAndTheMenu) {
  Clip& plain = AddClip(scene, kLong);
  Clip& eager = AddClip(scene, kLong);
  Flags(eager).playBehindPopup = true;
  Clip& inCloseUp = AddClip(scene->OpenPopup("popuptext"), kLong);
  EXPECT_THAT(Moves({&plain, &eager, &inCloseUp}), ElementsAre(0, 30, 30));

  scene->pauseBehindPopup = false;
  EXPECT_THAT(Moves({&plain}), ElementsAre(30));
  // The menu holds the scene even though pauseBehindPopup is off by now.
  Play("tap SettingsButton");
  EXPECT_THAT(Moves({&plain, &eager, &inCloseUp}), ElementsAre(0, 30, 30));
  Play("tap SettingsButton");
  EXPECT_THAT(Moves({&plain}), ElementsAre(30));
}

TEST_F(PlaybackTest, AClipPlayedAnewJustBeforeAHoldIsHeldAndKeepsItsStop) {
  Clip& clip = AddClip(scene, kLong, 50);
  Moves({&clip});
  scene->GotoAndPlay(clip, 10);
  scene->OpenPopup("popuptext");
  EXPECT_LE(Moves({&clip})[0], 2);  // until the next tick

  scene->ClosePopup(true);
  // From about frame 10 to 50 takes under 1.4 seconds, so 3 would carry the clip well past its
  // stop if that had been lost.
  game.Wait(3);
  EXPECT_EQ(clip.CurrentFrame(), 50);
}

}  // namespace
}  // namespace game
