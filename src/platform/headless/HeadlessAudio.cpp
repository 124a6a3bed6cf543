/*
 * Logs each sound that gets a channel, with a start and an end reckoned from the length of its Ogg
 * data. Entries are never removed, so a channel, which is an entry's position plus one, stays
 * valid. Stopping a sound just brings its end forward.
 */
#include "platform/headless/HeadlessAudio.h"

#include <algorithm>
#include <limits>
#include <string_view>

#include "platform/packages/Package.h"

namespace platform {
namespace {

// Goes from the last byte, which weighs most, to the first: 44 AC 00 00 in hexadecimal gives 172 *
// 256 + 68 = 44100.
double LittleEndian(std::string_view bytes) {
  double number = 0;
  for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte) {
    number = number * 256 + static_cast<unsigned char>(*byte);
  }
  return number;
}

// The last Ogg page counts the samples, and the first Vorbis header gives their rate.
double MillisecondsOf(const Bytes& ogg) {
  constexpr std::size_t kRateOffset = 12;
  constexpr std::size_t kCountOffset = 6;
  constexpr std::size_t kShortestHeader = 16;
  const std::string_view data(reinterpret_cast<const char*>(ogg.data()), ogg.size());
  const std::size_t header = data.find("\1vorbis");
  const std::size_t lastPage = data.rfind("OggS");
  // A failed search gives npos, the largest value, so testing the larger position covers both.
  // Sixteen bytes after it are enough for either read.
  const std::size_t later = std::max(header, lastPage);
  if (later == std::string_view::npos || later + kShortestHeader > data.size()) return 0;
  // A rate of 0 counts as 1, to avoid dividing by zero. 88200 samples at 44100 a second give 2000.
  return 1000 * LittleEndian(data.substr(lastPage + kCountOffset, 8)) /
         std::max(1.0, LittleEndian(data.substr(header + kRateOffset, 4)));
}

}  // namespace

std::optional<SoundChannel> HeadlessAudio::Play(std::shared_ptr<const SoundAsset> sound,
                                                double volume, bool loop) {
  const double now = clock_();
  int busy = 0;
  for (Playing& playing : played_) {
    // New music ends the music before it; the minimum leaves an earlier end as it was. Music takes
    // up none of the counted channels.
    if (playing.isMusic && sound->isMusic) playing.end = std::min(playing.end, now);
    if (!playing.isMusic && playing.end > now) ++busy;
  }
  if (!sound->isMusic && busy >= kChannels) return std::nullopt;
  const double length = loop ? std::numeric_limits<double>::infinity() : MillisecondsOf(sound->ogg);
  played_.push_back({sound->name, sound->isMusic, loop, volume, now, now + length});
  return SoundChannel{played_.size()};
}

void HeadlessAudio::Stop(SoundChannel channel) {
  if (Playing* playing = Find(channel)) playing->end = std::min(playing->end, clock_());
}

void HeadlessAudio::SetVolume(SoundChannel channel, double volume) {
  if (Playing* playing = Find(channel)) playing->volume = volume;
}

std::vector<HeadlessAudio::Playing> HeadlessAudio::Sounding() const {
  std::vector<Playing> sounding = played_;
  std::erase_if(sounding, [&](const Playing& playing) { return playing.end <= clock_(); });
  return sounding;
}

HeadlessAudio::Playing* HeadlessAudio::Find(SoundChannel channel) {
  // Channel 0 wraps round to the largest index and so finds nothing. The pointer holds only until
  // Play next adds an entry.
  const auto index = static_cast<std::size_t>(channel) - 1;
  return index < played_.size() ? &played_[index] : nullptr;
}

}  // namespace platform
