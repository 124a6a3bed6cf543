/*
 * Synthesises raw sounds from the values of a recipe layer. Strike adds up decaying sine waves,
 * whose times set its length. Noise, Tone and Creak hand Generate a function that it calls once
 * for each sample in order, so that function can carry a phase, filters or strain from one sample
 * to the next.
 */
#include "pack/sound/Foley.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "pack/sound/Signal.h"

namespace pack {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
// A partial's time is how long it takes to fall by this much.
constexpr double kRingDecibels = -60;
constexpr double kStrikeAttackSeconds = 0.0005;
constexpr double kEdgeSeconds = 0.003;
constexpr double kCreakFocus = 14;
constexpr double kCreakUnevenness = 0.012;

// Calls `next` with the progress, 0 to 1, of every sample; soft edges keep clicks out.
template <class Next>
Audio Generate(const Yaml& layer, Next next) {
  Audio audio(SamplesIn(Seconds(layer["seconds"])));
  const double edge = SamplesIn(kEdgeSeconds);
  for (std::size_t i = 0; i < audio.size(); ++i) {
    // Rises over 132 samples and falls over as many, with the first and last sample at 0.
    const double opening = std::min({1.0, i / edge, (audio.size() - 1 - i) / edge});
    audio[i] = Centred(opening * next(static_cast<double>(i) / audio.size()));
  }
  return audio;
}

Audio Partial(double hertz, double seconds) {
  Audio audio(SamplesIn(seconds));
  // The fall for one sample, so that the level reaches a thousandth after the partial's whole
  // length, where it is cut off.
  const double decay = FromDecibels(kRingDecibels / audio.size());
  double level = 1;
  for (std::size_t i = 0; i < audio.size(); ++i, level *= decay) {
    const double time = static_cast<double>(i) / kSampleRate;
    const double attack = std::min(1.0, time / kStrikeAttackSeconds);
    audio[i] = Centred(attack * level * std::sin(kTurn * hertz * time));
  }
  return audio;
}

}  // namespace

Audio Strike(const Yaml& layer) {
  Audio audio;
  for (const Yaml& partial : layer["strike"].Items()) {
    // Each partial holds a pitch, a ringing time and a level in decibels.
    const double decibels = partial.Numbers(3)[2];
    const std::vector<Yaml> values = partial.Items();
    MixInto(audio, Partial(Hertz(values[0]), Seconds(values[1])), 0, FromDecibels(decibels), 0);
  }
  return audio;
}

Audio Noise(const Yaml& layer) {
  const Contour centre(layer["noise"], Hertz);
  const std::optional<Yaml> given = layer.Find("focus");
  const double focus = given ? NumberWithin(*given, 0.1, 200) : 1;
  Dice dice(layer);
  BandPass first, second;
  return Generate(layer, [&](double progress) {
    const double hertz = centre.At(progress);
    // The same band twice in a row, which weakens what lies outside it more than one pass would.
    return second.Filter(first.Filter(dice.Noise(), hertz, focus), hertz, focus);
  });
}

Audio Tone(const Yaml& layer) {
  const Contour pitch(layer["tone"], Hertz);
  double phase = 0;
  return Generate(layer, [&](double progress) {
    // The phase adds up in turns, so a gliding pitch bends the wave without a jump. At 441 hertz
    // it grows by 0.01 a sample, one turn in 100 samples.
    phase += pitch.At(progress) / kSampleRate;
    return std::sin(kTurn * phase);
  });
}

Audio Creak(const Yaml& layer) {
  const Contour rate(layer["creak"], Hertz);
  std::vector<std::pair<double, BandPass>> body;
  for (const Yaml& resonance : layer["body"].Items()) body.push_back({Hertz(resonance), {}});
  Dice dice(layer);
  double strain = 0;
  return Generate(layer, [&](double progress) {
    strain += rate.At(progress) / kSampleRate;
    double slip = 0;
    // A slip is a push one sample long. Taking off about 1, rather than resetting to 0, keeps the
    // excess, so the average rate holds while single gaps vary slightly.
    if (strain >= 1) {
      slip = dice.Between(0.75, 1);
      strain -= 1 + kCreakUnevenness * dice.Noise();
    }
    double sum = 0;
    // The filters also run on the zeros between slips, which lets them ring on. They are taken by
    // reference so that they keep their state.
    for (auto& [hertz, filter] : body) sum += filter.Filter(slip, hertz, kCreakFocus);
    return sum;
  });
}

}  // namespace pack
