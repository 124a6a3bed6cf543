// The speakers: a limited number of channels under one master volume.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

namespace platform {

struct SoundAsset;

// One playing of one sound. Never reused, so it is harmless to use after the sound has ended.
enum class SoundChannel : std::uint64_t {};

class Audio {
 public:
  static constexpr int kChannels = 32;

  virtual ~Audio() = default;

  // Plays from the start; nothing when every channel is busy. Volumes run from 0 to 1. Music is
  // streamed, one piece at a time: a new one ends the one before.
  virtual std::optional<SoundChannel> Play(std::shared_ptr<const SoundAsset> sound, double volume,
                                           bool loop) = 0;
  virtual void Stop(SoundChannel channel) = 0;
  virtual void SetVolume(SoundChannel channel, double volume) = 0;
  virtual void SetMasterVolume(double volume) = 0;
  // Frees the decoded samples of the sounds that are not playing.
  virtual void ReleaseIdleSounds() = 0;
};

}  // namespace platform
