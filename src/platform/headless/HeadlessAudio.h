// Speakers that make no sound. They keep a record, and hold a channel for as long as the sound
// would last on the virtual clock.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/audio/Audio.h"

namespace platform {

class HeadlessAudio : public Audio {
 public:
  struct Playing {
    std::string name;
    bool isMusic = false;
    bool loop = false;
    double volume = 1;  // the latest
    double start = 0;   // in milliseconds, like the next
    double end = 0;
  };

  explicit HeadlessAudio(std::function<double()> clock) : clock_(std::move(clock)) {}

  std::optional<SoundChannel> Play(std::shared_ptr<const SoundAsset> sound, double volume,
                                   bool loop) override;
  void Stop(SoundChannel channel) override;
  void SetVolume(SoundChannel channel, double volume) override;
  void SetMasterVolume(double volume) override { masterVolume_ = volume; }
  void ReleaseIdleSounds() override {}

  // Every sound that got a channel, oldest first.
  const std::vector<Playing>& Played() const { return played_; }
  // Those of them that have not ended.
  std::vector<Playing> Sounding() const;
  double MasterVolume() const { return masterVolume_; }

 private:
  Playing* Find(SoundChannel channel);

  std::function<double()> clock_;
  std::vector<Playing> played_;
  double masterVolume_ = 1;
};

}  // namespace platform
