// The real speakers. Without a sound device every sound is accepted and nothing is heard.
#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <map>

#include "platform/audio/Audio.h"

namespace platform {

// Owns the mixer from construction to destruction, which is why it cannot be copied: a second
// destructor would close the device again.
class SdlAudio : public Audio {
 public:
  SdlAudio();
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  std::optional<SoundChannel> Play(std::shared_ptr<const SoundAsset> sound, double volume,
                                   bool loop) override;
  void Stop(SoundChannel channel) override;
  void SetVolume(SoundChannel channel, double volume) override;
  void SetMasterVolume(double volume) override;
  void ReleaseIdleSounds() override;

 private:
  // Music takes the index just past the effects, so one array and one lookup serve both.
  static constexpr int kMusicSlot = kChannels;

  // One of the mixer's channels, or its music.
  struct Slot {
    // Zero until first used, which matches no sound, as numbers start at 1.
    SoundChannel channel{};
    double volume = 0;
  };

  struct Deleter {
    void operator()(Mix_Chunk* samples) const { Mix_FreeChunk(samples); }
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
  };

  bool StartMusic(const std::shared_ptr<const SoundAsset>& sound, bool loop);
  bool StartEffect(int slot, const std::shared_ptr<const SoundAsset>& sound, bool loop);
  // Empty if there is no device or a later sound has taken the slot. A sound that has merely ended
  // is still found.
  std::optional<int> SlotOf(SoundChannel channel) const;
  void ApplyVolume(int slot) const;

  bool open_ = false;
  double masterVolume_ = 1;
  // The number last given out; it only grows, so an old channel never comes to mean a newer sound.
  std::uint64_t playings_ = 0;
  std::array<Slot, kChannels + 1> slots_;
  // The key keeps its asset alive, so the address cannot pass to another sound while the samples
  // are kept.
  std::map<std::shared_ptr<const SoundAsset>, std::unique_ptr<Mix_Chunk, Deleter>> decoded_;
  std::shared_ptr<const SoundAsset> musicSource_;  // what `music_` streams from
  // Declared after its source and so destroyed before it.
  std::unique_ptr<Mix_Music, Deleter> music_;
};

}  // namespace platform
