/*
 * Plain arithmetic on vectors of stereo samples: converting units, measuring level, and mixing,
 * resampling, fading, trimming and looping. The functions share no state; some change the audio in
 * place and others return a new one. Levels are amplitude factors, and decibels are turned into
 * factors before they are applied.
 */
#include "pack/sound/Audio.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pack {
namespace {

constexpr double kSilenceDecibels = -60;
constexpr double kFloorDecibels = -120;
constexpr double kBassHertz = 120;

double Magnitude(StereoSample sample) {
  return std::max(std::abs(sample.left), std::abs(sample.right));
}

// Element i is the energy of the first i samples.
std::vector<double> RunningEnergy(const Audio& audio) {
  // The share of the gap that the bass follower closes with each sample, about 0.017. What it has
  // followed is then subtracted, which leaves the sound above the bass.
  constexpr double kFollow = 2 * std::numbers::pi * kBassHertz / kSampleRate;
  std::vector<double> energy{0};
  double bassLeft = 0, bassRight = 0;
  for (const StereoSample sample : audio) {
    bassLeft += kFollow * (sample.left - bassLeft);
    bassRight += kFollow * (sample.right - bassRight);
    const double left = sample.left - bassLeft, right = sample.right - bassRight;
    energy.push_back(energy.back() + (left * left + right * right) / 2);
  }
  return energy;
}

}  // namespace

// Expects no negative time, since the result is unsigned.
std::size_t SamplesIn(double seconds) { return std::llround(seconds * kSampleRate); }

double SecondsOf(const Audio& audio) { return static_cast<double>(audio.size()) / kSampleRate; }

double FromDecibels(double decibels) { return std::pow(10, decibels / 20); }

// A factor of 0 has a logarithm of minus infinity, which the floor turns into -120.
double ToDecibels(double factor) { return std::max(20 * std::log10(factor), kFloorDecibels); }

double FromSemitones(double semitones) { return std::exp2(semitones / 12); }

StereoSample Centred(double value) {
  return {static_cast<float>(value), static_cast<float>(value)};
}

double Peak(const Audio& audio) {
  double peak = 0;
  for (const StereoSample sample : audio) peak = std::max(peak, Magnitude(sample));
  return peak;
}

double Loudness(const Audio& audio, double seconds) {
  const std::vector<double> energy = RunningEnergy(audio);
  const std::size_t window = std::max<std::size_t>(SamplesIn(seconds), 1);
  double most = 0;
  for (std::size_t end = 0; end < energy.size(); ++end) {
    // Differences of running sums give each window's energy without adding it up again. A sound
    // shorter than the window is still divided by the whole window: a burst of 0.05 seconds
    // measured over 0.2 comes out at half its own level.
    most = std::max(most, energy[end] - energy[end - std::min(end, window)]);
  }
  return std::sqrt(most / window);
}

void Amplify(Audio& audio, double factor) {
  for (StereoSample& sample : audio) {
    sample.left *= factor;
    sample.right *= factor;
  }
}

void MixInto(Audio& mix, const Audio& part, double atSeconds, double factor, double pan) {
  const std::size_t start = SamplesIn(atSeconds);
  // The centre leaves both sides at full strength, and panning only weakens the far side: 0.5
  // gives left 0.5 and right 1.
  const double left = factor * std::min(1.0, 1 - pan), right = factor * std::min(1.0, 1 + pan);
  mix.resize(std::max(mix.size(), start + part.size()));
  for (std::size_t i = 0; i < part.size(); ++i) {
    mix[start + i].left += part[i].left * left;
    mix[start + i].right += part[i].right * right;
  }
}

Audio AtSpeed(const Audio& audio, double speed) {
  if (speed == 1) return audio;
  Audio result;
  // Reads between two neighbours, so it stops before the last sample: 100 samples at speed 2 give
  // 50. The speed must be above 0, or the position would not advance.
  for (double position = 0; position + 1 < audio.size(); position += speed) {
    const auto index = static_cast<std::size_t>(position);
    const auto between = static_cast<float>(position - index);
    result.push_back({std::lerp(audio[index].left, audio[index + 1].left, between),
                      std::lerp(audio[index].right, audio[index + 1].right, between)});
  }
  return result;
}

void FadeOut(Audio& audio, double seconds) {
  const std::size_t count = std::min(SamplesIn(seconds), audio.size());
  for (std::size_t i = 0; i < count; ++i) {
    StereoSample& sample = audio[audio.size() - 1 - i];
    // Counts back from the end, so the very last sample becomes 0.
    const float factor = static_cast<float>(i) / count;
    sample = {sample.left * factor, sample.right * factor};
  }
}

void TrimSilentEnd(Audio& audio) {
  // Relative to the sound's own peak, a thousandth of it. A wholly silent sound has the limit 0
  // and is trimmed to nothing.
  const double silence = Peak(audio) * FromDecibels(kSilenceDecibels);
  while (!audio.empty() && Magnitude(audio.back()) <= silence) audio.pop_back();
}

Audio FoldedIntoLoop(const Audio& audio, double seconds) {
  Audio loop(SamplesIn(seconds));
  for (std::size_t i = 0; i < audio.size(); ++i) {
    // With a loop of 4 samples, samples 0, 4 and 8 add up in the first. The loop needs at least
    // one sample if the audio has any.
    loop[i % loop.size()].left += audio[i].left;
    loop[i % loop.size()].right += audio[i].right;
  }
  return loop;
}

}  // namespace pack
