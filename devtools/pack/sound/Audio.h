// Sound as numbers, and the few things that are done to it without another program.
#pragma once

#include <cstddef>
#include <vector>

namespace pack {

inline constexpr int kSampleRate = 44100;
// About the time over which ears judge how loud a short sound is.
inline constexpr double kMomentSeconds = 0.2;

struct StereoSample {
  float left = 0;
  float right = 0;
};

using Audio = std::vector<StereoSample>;

std::size_t SamplesIn(double seconds);
double SecondsOf(const Audio& audio);
double FromDecibels(double decibels);
double ToDecibels(double factor);
double FromSemitones(double semitones);

// The same value for both ears.
StereoSample Centred(double value);

double Peak(const Audio& audio);
// The mean level of the loudest stretch of this length, without the bass that ears barely count.
double Loudness(const Audio& audio, double seconds);

void Amplify(Audio& audio, double factor);
// Adds `part` to `mix`, which grows as needed. `pan` runs from -1 (left) to 1 (right).
void MixInto(Audio& mix, const Audio& part, double atSeconds, double factor, double pan);
// As a tape played faster: higher and shorter.
Audio AtSpeed(const Audio& audio, double speed);
void FadeOut(Audio& audio, double seconds);
void TrimSilentEnd(Audio& audio);
// Lays all that rings on after `seconds` over the start, so that the sound repeats without a seam.
Audio FoldedIntoLoop(const Audio& audio, double seconds);

}  // namespace pack
