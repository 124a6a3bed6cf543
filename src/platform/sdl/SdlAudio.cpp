/*
 * Plays sounds through SDL_mixer: effects are decoded whole, kept for reuse and played on the
 * mixer's channels, while a single piece of music is streamed. Every call of Play gets a fresh
 * number, and `slots_` records which number last used each channel, so Stop and SetVolume look the
 * number up and ignore one that has been replaced. A slot's volume is combined with the master
 * volume whenever either changes. If the device did not open, Play still hands out numbers and the
 * other calls find no slot to act on.
 */
#include "platform/sdl/SdlAudio.h"

#include <algorithm>
#include <cmath>

#include "platform/packages/Package.h"

namespace platform {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
constexpr int kForever = -1;
constexpr int kAnyGroup = -1;

// The stream borrows the sound's bytes, so the sound must outlive whatever reads from it.
SDL_RWops* StreamOf(const SoundAsset& sound) {
  return SDL_RWFromConstMem(sound.ogg.data(), static_cast<int>(sound.ogg.size()));
}

}  // namespace

SdlAudio::SdlAudio() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  open_ = Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, kStereo, kBufferSamples) == 0;
  if (open_) {
    Mix_AllocateChannels(kChannels);
  } else {
    // Undoes the start of the subsystem, as the destructor does nothing when `open_` is false.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
}

SdlAudio::~SdlAudio() {
  if (!open_) return;
  // Samples and music are freed while the mixer is still open, since closing comes before quitting
  // SDL's audio.
  music_.reset();
  decoded_.clear();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::optional<SoundChannel> SdlAudio::Play(std::shared_ptr<const SoundAsset> sound, double volume,
                                           bool loop) {
  const SoundChannel channel{++playings_};
  if (!open_) return channel;
  // Gives the first free channel, or -1 if all are busy, in which case the effect is dropped.
  // Music has its own slot and replaces what was playing.
  const int slot = sound->isMusic ? kMusicSlot : Mix_GroupAvailable(kAnyGroup);
  if (slot < 0) return std::nullopt;
  // Ends the old piece before the volume changes, so none of it is heard at the new one.
  if (sound->isMusic) music_.reset();
  slots_[slot] = {channel, volume};
  ApplyVolume(slot);  // first, or the mixer's thread may play a moment at the old one
  const bool started = sound->isMusic ? StartMusic(sound, loop) : StartEffect(slot, sound, loop);
  return started ? std::optional(channel) : std::nullopt;
}

void SdlAudio::Stop(SoundChannel channel) {
  const auto slot = SlotOf(channel);
  if (slot == kMusicSlot) {
    music_.reset();
  } else if (slot) {
    Mix_HaltChannel(*slot);
  }
}

void SdlAudio::SetVolume(SoundChannel channel, double volume) {
  if (const auto slot = SlotOf(channel)) {
    slots_[*slot].volume = volume;
    ApplyVolume(*slot);
  }
}

void SdlAudio::SetMasterVolume(double volume) {
  masterVolume_ = volume;
  for (int slot = 0; open_ && slot <= kMusicSlot; ++slot) ApplyVolume(slot);
}

// Samples still playing are kept, since freeing them would cut them off. A channel remembers its
// last chunk after it has ended, so both checks are needed.
void SdlAudio::ReleaseIdleSounds() {
  std::erase_if(decoded_, [](const auto& entry) {
    for (int slot = 0; slot < kChannels; ++slot) {
      if (Mix_Playing(slot) != 0 && Mix_GetChunk(slot) == entry.second.get()) return false;
    }
    return true;
  });
}

bool SdlAudio::StartMusic(const std::shared_ptr<const SoundAsset>& sound, bool loop) {
  // Holds on to the bytes for as long as the music streams. Play has already freed the old music,
  // so nothing reads from the former source.
  musicSource_ = sound;
  music_.reset(Mix_LoadMUSType_RW(StreamOf(*sound), MUS_OGG, SDL_TRUE));
  // For music, 1 means played once; for a channel, the count is of repeats, so 0 does.
  return music_ && Mix_PlayMusic(music_.get(), loop ? kForever : 1) == 0;
}

bool SdlAudio::StartEffect(int slot, const std::shared_ptr<const SoundAsset>& sound, bool loop) {
  auto& samples = decoded_[sound];
  // Decoded on first use only. A failure leaves the entry empty, and the next Play tries again.
  if (!samples) samples.reset(Mix_LoadWAV_RW(StreamOf(*sound), SDL_TRUE));
  return samples && Mix_PlayChannel(slot, samples.get(), loop ? kForever : 0) == slot;
}

std::optional<int> SdlAudio::SlotOf(SoundChannel channel) const {
  const auto slot = std::ranges::find(slots_, channel, &Slot::channel);
  if (!open_ || slot == slots_.end()) return std::nullopt;
  return static_cast<int>(slot - slots_.begin());
}

void SdlAudio::ApplyVolume(int slot) const {
  // A sound at 0.5 under a master volume of 0.5 gives 0.25, which is level 32 of 128.
  const double volume = std::clamp(slots_[slot].volume * masterVolume_, 0.0, 1.0);
  const int level = static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
  if (slot == kMusicSlot) {
    Mix_VolumeMusic(level);
  } else {
    Mix_Volume(slot, level);
  }
}

}  // namespace platform
