// The real speakers and the headless ones keep the same rules.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/headless/HeadlessAudio.h"
#include "platform/packages/Package.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/storage/Files.h"

namespace platform {
namespace {

// Half a second long.
std::shared_ptr<const SoundAsset> Tone(bool isMusic) {
  // The folder lives until the function returns, so the file must be read into memory here. The
  // sox program has to be installed.
  const TemporaryFolder folder;
  const std::string file = folder.Path() + "/tone.ogg";
  EXPECT_EQ(std::system(("sox -n -r 22050 '" + file + "' synth 0.5 sine 440").c_str()), 0);
  return std::make_shared<SoundAsset>("tone", isMusic, ReadFile(file).value());
}

void ExpectLimitedChannels(Audio& audio) {
  const auto tone = Tone(false);
  const SoundChannel first = audio.Play(tone, 1, true).value();
  // Starts at 1 because the first sound has already taken a channel. All of them loop, so none
  // frees itself.
  for (int i = 1; i < Audio::kChannels; ++i) EXPECT_TRUE(audio.Play(tone, 1, true));
  audio.ReleaseIdleSounds();
  EXPECT_FALSE(audio.Play(tone, 1, true));
  EXPECT_TRUE(audio.Play(Tone(true), 0.5, true)) << "music has a channel of its own";

  // The new sound at half volume takes the freed channel. Stopping and turning up the old one must
  // then do nothing: if the stop got through, the last Play would find a free channel.
  audio.Stop(first);
  EXPECT_TRUE(audio.Play(tone, 0.5, true));
  audio.Stop(first);
  audio.SetVolume(first, 1);
  EXPECT_FALSE(audio.Play(tone, 1, true)) << "an old channel must not reach its successor";
}

TEST(SdlAudio, HasLimitedChannelsUnderAMasterVolume) {
  // The hint has to be set before the device is opened.
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  SdlAudio audio;
  ExpectLimitedChannels(audio);
  audio.SetMasterVolume(0);
  // Passing -1 only asks for the volume. Neither value is negative, so a sum of 0 means both are
  // 0.
  EXPECT_EQ(Mix_Volume(0, -1) + Mix_VolumeMusic(-1), 0);
  audio.SetMasterVolume(1);
  // Half is the volume given to the sound that took over the freed channel, so this also shows
  // that the stale SetVolume to 1 had no effect.
  EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME / 2);
  EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
  EXPECT_TRUE(Mix_PlayingMusic());
}

TEST(SdlAudio, IsSilentWithoutASoundDevice) {
  // No driver has this name, so opening the device fails, yet Play must still hand out a channel
  // that the other calls accept.
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "missing", SDL_HINT_OVERRIDE);
  SdlAudio audio;
  const auto channel = audio.Play(Tone(true), 1, true);
  ASSERT_TRUE(channel);
  audio.SetVolume(*channel, 0.5);
  audio.SetMasterVolume(0);
  audio.Stop(*channel);
}

TEST(HeadlessAudio, HoldsAChannelAsLongAsTheSoundLasts) {
  double now = 1000;
  HeadlessAudio audio([&] { return now; });
  audio.Play(Tone(false), 1, false);
  // The clock runs in milliseconds: after 490 the half-second tone still sounds, after 510 it is
  // over.
  now += 490;
  EXPECT_EQ(audio.Sounding().size(), 1U);
  now += 20;
  EXPECT_EQ(audio.Sounding().size(), 0U);
  ExpectLimitedChannels(audio);
}

}  // namespace
}  // namespace platform
