/*
 * Checks which sounds are heard, and how loudly, as music, loops, fades and the global volume act
 * on one another. The fixture adds three sounds of its own and starts one as music. The tests then
 * call the controller's static functions and compare Heard, which asks the speakers, with the
 * volumes expected.
 */
#include "game/controllers/SoundController.h"

#include "game/GameTest.h"
#include "game/Main.h"
#include "game/elements/Fader.h"
#include "platform/timeline/ClassSpace.h"

namespace game {
namespace {

using Sound = SoundController;
using Volumes = std::map<std::string, double>;

class SoundTest : public GameTest {
 protected:
  SoundTest() {
    Play("until title\nwait 5");
    // Copies of a real sound under new names, so that they can be played; tune alone is marked as
    // music.
    platform::Package package;
    for (const char* name : {"tune", "wind", "stream"}) {
      platform::SoundAsset sound = *Classes().FindSound("introSound");
      sound.name = name;
      sound.isMusic = sound.name == "tune";
      package.sounds.push_back(std::make_shared<platform::SoundAsset>(sound));
    }
    Classes().AddPackage("sounds", std::move(package));
    Sound::PlayMusic("tune");
  }

  Volumes Heard() {
    Volumes volumes;
    for (const auto& sound : Speakers().Sounding())
      volumes[sound.name] += std::round(sound.volume * 100) / 100;
    return volumes;
  }
};

TEST_F(SoundTest, MusicFollowsTheFaderAndOnlyNewMusicComesBack) {
  // A transition that starts no music leaves the old tune running at 0; one that plays it halfway
  // ends with it at 1.
  Fader::Transition();
  game->Wait(4);
  EXPECT_EQ(Heard(), (Volumes{{"tune", 0}}));

  Fader::Transition([] { Sound::PlayMusic("tune"); });
  game->Wait(4);
  EXPECT_EQ(Heard(), (Volumes{{"tune", 1}}));

  Main::MUSIC_ENABLED = false;
  Fader::FadeUp();
  game->Wait(1);
  EXPECT_EQ(Heard(), (Volumes{{"tune", 1}}));
}

TEST_F(SoundTest, TheBackgroundSilencesWithoutForgettingVolumes) {
  Sound::SetMusicVolume(0.3);
  Sound::PlaySound("wind", 0.5, true);
  Sound::SetGlobalVolume(0);
  // A fade during the silence must stay unheard, yet its volume counts once the global volume
  // returns.
  Sound::FadeMusicTo(0.3, 2);
  game->Wait(0.2);
  EXPECT_EQ(Heard(), (Volumes{{"tune", 0}, {"wind", 0}}));
  Sound::SetGlobalVolume(1);
  EXPECT_EQ(Heard(), (Volumes{{"tune", 0.3}, {"wind", 0.5}}));
}

TEST_F(SoundTest, NoLoopOutlivesItsLevel) {
  Sound::PlaySound("wind", 0.5, true);
  // Starts the same loop twice, as stopping just one of the two would leave wind in the map.
  Sound::PlaySound("wind", 0.5, true);
  Callback::execute(CallbackEvent::destroyedLevel);
  EXPECT_EQ(Heard(), (Volumes{{"tune", 1}}));
  EXPECT_FALSE(Sound::IsPlaying("wind"));
}

TEST_F(SoundTest, ARecordHoldsTheMusicAsItIsAndLoopsAsTheirFadesWillLeaveThem) {
  Sound::PlaySound("wind", 1, true);
  Sound::FadeMusicTo(0, 2);
  game->Wait(1);
  Sound::FadeSoundTo("wind", 0.2, 10);
  game->Wait(1);
  // Wind is one second into a fade of ten, yet is recorded at its goal of 0.2. The tune is
  // recorded at the 0.25 it has at that moment, and not at its goal of 0.
  const platform::Value record = Sound::GetSoundData();

  Sound::PlaySound("stream", 1, true);
  Sound::PlayMusic("tune");
  // Restoring also has to silence stream, which began after the record was made.
  Sound::SetSoundData(record);
  EXPECT_EQ(Heard(), (Volumes{{"tune", 0.25}, {"wind", 0.2}}));
}

TEST_F(SoundTest, OnlyBusyChannelsAreCalledTooManySounds) {
  Main::DEBUG = true;
  testing::internal::CaptureStderr();
  Sound::PlaySound("nothing");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_THAT(game->Device().Recorded().failures,
              testing::ElementsAre("no sound is named nothing"));

  testing::internal::CaptureStderr();
  // One more than there are channels, so the last finds none free.
  for (int i = 0; i <= platform::Audio::kChannels; ++i) Sound::PlaySound("wind");
  EXPECT_THAT(testing::internal::GetCapturedStderr(),
              testing::HasSubstr("PLAYING TOO MANY SOUNDS"));
}

}  // namespace
}  // namespace game
