/*
 * Plays one music track and any number of named effects the device has room for, and keeps the
 * volumes and channels needed to change, fade, save and restore them. Volumes are stored before
 * the global factor, which is applied only as they are sent to a channel. The static methods reach
 * the single instance through `me`, so it must exist first. Fades call the ordinary setters at
 * each step, so the stored volumes stay current.
 */
#include "game/controllers/SoundController.h"

#include <algorithm>

#include "game/Main.h"
#include "game/tools/Callback.h"
#include "game/tools/Helper.h"
#include "platform/Device.h"
#include "platform/storage/Value.h"
#include "platform/timeline/ClassSpace.h"

namespace game {
namespace {

using platform::SoundChannel;
using platform::Value;

platform::Audio& Speakers() { return TheDevice().Speakers(); }

std::shared_ptr<const platform::SoundAsset> Find(const std::string& sound) {
  auto asset = Classes().FindSound(sound);
  // Reported rather than thrown: the story should go on without it.
  if (!asset) TheDevice().ReportFailure("no sound is named " + sound);
  return asset;
}

}  // namespace

SoundController::SoundController() {
  Callback::register_(CallbackEvent::overlayFadeStart, *this, [this](double cover, double seconds) {
    // A cover of 0.25 over music at 0.8 aims for 0.6.
    if (Main::MUSIC_ENABLED) MoveMusicTo((1 - cover) * musicVolume_, seconds);
  });
  Callback::register_(CallbackEvent::destroyedLevel, *this, [] { Clear(); });
}

void SoundController::PlayMusic(const std::string& music) {
  if (!music.empty()) {
    // The old channel has to stop before `currentMusicChannel_` is overwritten below. With music
    // disabled the new track still starts, at volume 0.
    StopMusic();
    me->StopFade();
    me->currentMusicStr_ = music;
    me->musicVolume_ = Main::MUSIC_ENABLED ? 1 : 0;
    me->bgMusicMuted_ = false;
  }
  if (me->currentMusicStr_.empty()) return;
  const auto asset = Find(me->currentMusicStr_);
  me->currentMusicChannel_ = asset ? me->Start(asset, me->musicVolume_, true) : std::nullopt;
}

void SoundController::StopMusic() {
  if (me->currentMusicChannel_) Speakers().Stop(*me->currentMusicChannel_);
}

void SoundController::SetMusicVolume(double volume) {
  if (!me->currentMusicChannel_) return;
  me->musicVolume_ = volume;
  Speakers().SetVolume(*me->currentMusicChannel_, volume * me->globalVolume_);
}

// It starts from the music's own volume, not the channel's: a fade that begins while the game is in
// the background would otherwise forget how loud the music was.
void SoundController::FadeMusicTo(double volume, double seconds) {
  if (me->currentMusicChannel_) me->Fade(me->musicVolume_, volume, seconds, SetMusicVolume);
}

void SoundController::MuteMusic(bool mute, double seconds) {
  // Unmuting goes to full volume, not to the level before the mute.
  me->MoveMusicTo(mute ? 0 : 1, seconds);
  me->bgMusicMuted_ = mute;
}

void SoundController::PlaySound(const std::string& sound, double volume, bool loop) {
  const auto asset = Find(sound);
  if (!asset) return;
  const std::optional<SoundChannel> channel = me->Start(asset, volume, loop);
  if (!channel) return Helper::Trace("PLAYING TOO MANY SOUNDS");
  // The maps keep only the newest channel of a name; earlier loops stay reachable through
  // `loopingSoundsPlaying_`.
  me->cachedChannel_[sound] = *channel;
  me->cachedSoundVolumes_[sound] = volume;
  me->soundsPlaying_.insert(sound);
  if (loop) me->loopingSoundsPlaying_.push_back({sound, *channel});
}

void SoundController::StopSound(const std::string& sound) {
  if (const auto channel = me->cachedChannel_.find(sound); channel != me->cachedChannel_.end()) {
    Speakers().Stop(channel->second);
  }
  me->soundsPlaying_.erase(sound);
  // An older playing is left to end by itself, but a loop never would.
  std::erase_if(me->loopingSoundsPlaying_, [&sound](const Loop& loop) {
    if (loop.soundClsString == sound) Speakers().Stop(loop.channel);
    return loop.soundClsString == sound;
  });
}

void SoundController::SetSoundVolume(const std::string& sound, double volume) {
  const auto channel = me->cachedChannel_.find(sound);
  if (channel == me->cachedChannel_.end()) return;
  me->cachedSoundVolumes_[sound] = volume;
  Speakers().SetVolume(channel->second, volume * me->globalVolume_);
}

double SoundController::GetSoundVolume(const std::string& sound) {
  const auto volume = me->cachedSoundVolumes_.find(sound);
  return volume == me->cachedSoundVolumes_.end() ? 0 : volume->second;
}

void SoundController::FadeSoundTo(const std::string& sound, double volume, double seconds) {
  if (!me->cachedChannel_.contains(sound)) return;
  me->Fade(GetSoundVolume(sound), volume, seconds,
           [sound](double now) { SetSoundVolume(sound, now); });
  // Set after Fade, whose call to StopFade would clear it.
  me->effectFade_ = {sound, volume};
}

// StopSound takes the name out of the set, which is what ends the loop. The copy is needed because
// StopSound still uses the name after erasing the element it came from.
void SoundController::StopAllSounds() {
  while (!me->soundsPlaying_.empty()) StopSound(std::string(*me->soundsPlaying_.begin()));
}

void SoundController::StopAllLoopingSounds() {
  // Walks a copy, since StopSound removes entries from the list.
  for (const Loop& loop : std::vector(me->loopingSoundsPlaying_)) StopSound(loop.soundClsString);
}

void SoundController::Clear() {
  // Stopping comes first, because StopSound finds channels through a map that is cleared next. An
  // effect's fade that is still running then changes nothing, as SetSoundVolume finds no channel.
  StopAllSounds();
  me->cachedChannel_.clear();
  me->cachedSoundVolumes_.clear();
}

void SoundController::SetGlobalVolume(double factor) {
  me->globalVolume_ = factor;
  SetMusicVolume(me->musicVolume_);
  // One-shot effects keep the loudness they have until SetSoundVolume is next called for them.
  for (const Loop& loop : me->loopingSoundsPlaying_) {
    Speakers().SetVolume(loop.channel, GetSoundVolume(loop.soundClsString) * factor);
  }
}

Value SoundController::GetSoundData() {
  Value::List loops;
  for (const auto& [sound, channel] : me->loopingSoundsPlaying_) {
    // A loop caught in mid-fade is recorded at its goal: on the way from 1 to 0.2 and now at 0.6,
    // it is saved as 0.2. The tween check is needed because `effectFade_` outlives a finished
    // fade.
    const bool fading = IsTweening(*me) && me->effectFade_ && me->effectFade_->sound == sound;
    const double volume = fading ? me->effectFade_->target : GetSoundVolume(sound);
    loops.emplace_back(Value::Record{{"soundClsString", sound}, {"volume", volume}});
  }
  const Value::Record music{
      {"name", me->currentMusicStr_}, {"volume", me->musicVolume_}, {"muted", me->bgMusicMuted_}};
  return Value::Record{{"bgMusic", music}, {"loopingSounds", loops}};
}

void SoundController::SetSoundData(const Value& record) {
  // A null record leaves the current sounds alone.
  if (record.IsNull()) return;
  StopAllLoopingSounds();
  for (const Value& loop : record["loopingSounds"].Items()) {
    const std::string& sound = loop["soundClsString"].Text();
    if (!IsPlaying(sound)) PlaySound(sound, loop["volume"].Number(), true);
  }
  const Value& music = record["bgMusic"];
  // The order matters: PlayMusic resets volume and mute, so both are restored after it, and muting
  // last brings the volume to 0.
  if (!music["name"].Text().empty()) PlayMusic(music["name"].Text());
  if (!music["volume"].IsNull()) SetMusicVolume(music["volume"].Number());
  if (music["muted"].Flag()) MuteMusic(true, 0);
}

std::optional<SoundChannel> SoundController::Start(
    std::shared_ptr<const platform::SoundAsset> asset, double volume, bool loop) {
  return Speakers().Play(std::move(asset), volume * globalVolume_, loop);
}

void SoundController::Fade(double from, double to, double seconds,
                           std::function<void(double)> apply) {
  StopFade();
  fadeProgress_ = 0;
  // Halfway from 0.8 to 0.2 this applies 0.5. The step holds its own copy of `apply` because it
  // runs after Fade has returned.
  Animate(*this, seconds).Value(fadeProgress_, 1).OnStep([=, this] {
    apply(Helper::lerp(from, to, fadeProgress_));
  });
}

void SoundController::StopFade() {
  StopTweens(*this);
  effectFade_.reset();
}

void SoundController::MoveMusicTo(double volume, double seconds) {
  StopFade();
  if (seconds > 0) return FadeMusicTo(volume, seconds);
  SetMusicVolume(volume);
}

}  // namespace game
