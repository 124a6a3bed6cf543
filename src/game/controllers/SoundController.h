// The music and the sound effects. Sounds go by the name of their class.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/Platform.h"
#include "game/tools/MeScope.h"
#include "platform/audio/Audio.h"

namespace platform {
class Value;
}

namespace game {

// All fades share one tween: starting any of them stops the one in progress where it stands.
class SoundController : public Object {
 public:
  static inline SoundController* me = nullptr;
  static constexpr double uiVol = 0.13;  // for the clicks of the interface
  static constexpr double kMuteSeconds = 0.7;

  SoundController();

  // New music replaces the old at full volume. Without a name, the current music starts again.
  static void PlayMusic(const std::string& music = {});
  static void StopMusic();
  static void SetMusicVolume(double volume);
  static double GetMusicVolume() { return me->musicVolume_; }
  static void FadeMusicTo(double volume, double seconds = 1);
  static void MuteMusic(bool mute = true, double seconds = kMuteSeconds);

  static void PlaySound(const std::string& sound, double volume = 1, bool loop = false);
  // These act on the sound's latest playing.
  static void StopSound(const std::string& sound);
  static void SetSoundVolume(const std::string& sound, double volume);
  static double GetSoundVolume(const std::string& sound);
  static void FadeSoundTo(const std::string& sound, double volume, double seconds = 1);
  // Played and not stopped since, even if it has ended by itself.
  static bool IsPlaying(const std::string& sound) { return me->soundsPlaying_.contains(sound); }

  // None of these touches the music.
  static void StopAllSounds();
  static void StopAllLoopingSounds();
  static void Clear();

  // A factor on the music and the effects, apart from the player's own sound switch.
  static void SetGlobalVolume(double factor);

  // The music and the looping effects, as a level snapshot keeps them.
  static platform::Value GetSoundData();
  static void SetSoundData(const platform::Value& record);

 private:
  struct Loop {
    std::string soundClsString;
    platform::SoundChannel channel;
  };
  struct EffectFade {
    std::string sound;
    double target;
  };

  std::optional<platform::SoundChannel> Start(std::shared_ptr<const platform::SoundAsset> asset,
                                              double volume, bool loop);
  void Fade(double from, double to, double seconds, std::function<void(double)> apply);
  void StopFade();
  void MoveMusicTo(double volume, double seconds);

  MeScope<SoundController> scope_{this};
  double globalVolume_ = 1;
  double musicVolume_ = 1;
  bool bgMusicMuted_ = false;
  std::string currentMusicStr_;
  std::optional<platform::SoundChannel> currentMusicChannel_;

  // Both by sound: its latest channel, and its volume as last set, before the global factor.
  std::map<std::string, platform::SoundChannel> cachedChannel_;
  std::map<std::string, double> cachedSoundVolumes_;
  std::set<std::string> soundsPlaying_;
  std::vector<Loop> loopingSoundsPlaying_;
  double fadeProgress_ = 0;
  std::optional<EffectFade> effectFade_;
};

}  // namespace game
