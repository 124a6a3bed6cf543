/*
 * Synthesises a voice sample by sample: a softened sawtooth and noise pass through five resonators
 * in a row, one for each formant. A Syllable says what mouth and pitch are wanted at a given time,
 * and a single Throat follows these targets with short lags. The Throat keeps its phase, filters
 * and mouth from one item to the next, so the items of a phrase have to go through it in order and
 * into the same audio.
 */
#include "pack/sound/Voice.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numbers>

#include "pack/sound/Signal.h"

namespace pack {
namespace {

constexpr int kFormants = 5;
constexpr std::array<double, kFormants> kBandwidths = {70, 90, 140, 220, 300};
// A high voice has few harmonics, and narrow formants would make single ones whistle.
constexpr double kBandwidthPerHertz = 0.3;
constexpr double kConsonantSeconds = 0.05;
constexpr double kReleaseSeconds = 0.12;
constexpr double kMouthLagSeconds = 0.014;
constexpr double kBreathLagSeconds = 0.009;
constexpr double kPauseLagSeconds = 0.018;
constexpr double kPitchLagSeconds = 0.02;
constexpr double kVibratoHertz = 6.2;
constexpr double kJitter = 0.012;
constexpr double kShimmer = 0.08;
// The part of its strength that a syllable has lost at its end.
constexpr double kSyllableDecay = 0.45;
// Three octaves either way, which is a factor of 8 in frequency.
constexpr int kWidestSemitones = 36;

// A target for the vocal tract: `voice` is the strength of the buzz and `air` that of the noise.
// Both default to zero, so a mouth given only formants is silent.
struct Mouth {
  // Of a grown man, in hertz.
  std::array<double, kFormants> formants{500, 1500, 2500, 3500, 4500};
  double voice = 0;
  double air = 0;
  bool isVowel = false;
};

constexpr Mouth Vowel(double first, double second, double third) {
  return {{first, second, third, 3500, 4500}, 1, 0, true};
}

constexpr Mouth Consonant(double first, double second, double voice, double air = 0) {
  return {{first, second, 2400, 3500, 4500}, voice, air, false};
}

const std::map<char, Mouth> kLetters = {
    {'a', Vowel(760, 1250, 2550)},        {'e', Vowel(520, 1800, 2500)},
    {'i', Vowel(310, 2200, 2900)},        {'o', Vowel(480, 850, 2450)},
    {'u', Vowel(330, 760, 2300)},         {'m', Consonant(240, 1000, 0.45)},
    {'n', Consonant(250, 1550, 0.45)},    {'l', Consonant(350, 1150, 0.65)},
    {'w', Consonant(300, 640, 0.6)},      {'y', Consonant(270, 2150, 0.65)},
    {'b', Consonant(200, 800, 0.06)},     {'d', Consonant(220, 1700, 0.06)},
    {'h', Consonant(700, 1400, 0, 0.22)}, {'f', Consonant(400, 1100, 0, 0.14)},
};

Mouth Blend(const Mouth& from, const Mouth& to, double amount) {
  // The result's isVowel stays false; the throat reads only formants, voice and air.
  Mouth mouth;
  for (int i = 0; i < kFormants; ++i) {
    mouth.formants[i] = std::lerp(from.formants[i], to.formants[i], amount);
  }
  mouth.voice = std::lerp(from.voice, to.voice, amount);
  mouth.air = std::lerp(from.air, to.air, amount);
  return mouth;
}

// Consonants are brief and held; the vowels share the rest of the time and glide into each other.
class Syllable {
 public:
  // TuneOf runs first, in the initialiser, and refuses lists of fewer than three items. The body
  // relies on that when it reads items[0] and items[1].
  explicit Syllable(const Yaml& source) : tune_(TuneOf(source)) {
    const std::vector<Yaml> items = source.Items();
    seconds_ = Seconds(items[1]);
    for (const char letter : items[0].Text()) {
      if (!kLetters.contains(letter)) source.Fail(std::string("a voice cannot say ") + letter);
      mouths_.push_back(kLetters.at(letter));
    }
    if (mouths_.empty()) source.Fail("a syllable needs letters");
    const double count = mouths_.size();
    const double vowels = std::ranges::count_if(mouths_, &Mouth::isVowel);
    consonantSeconds_ = seconds_ / count;
    // Without vowels the consonants keep their even share and fill the syllable: "mm" in 0.4 s
    // holds each for 0.2 s. Going on would divide by zero.
    if (vowels == 0) return;
    // "mao" in 0.45 s: the even share of 0.15 s is cut to 0.05 s for the m, which leaves 0.2 s for
    // each vowel. In a very short syllable the even share is below the cap, and all letters get
    // the same time.
    consonantSeconds_ = std::min(consonantSeconds_, kConsonantSeconds);
    vowelSeconds_ = (seconds_ - (count - vowels) * consonantSeconds_) / vowels;
  }

  double Length() const { return seconds_; }
  double SemitonesAt(double time) const { return tune_.At(time / seconds_); }

  Mouth MouthAt(double time) const {
    // The last letter is left out of the loop because it takes whatever time remains, rounding
    // errors included. In the "mao" above, 0.15 s falls 0.1 s into the a, halfway to the o, so the
    // first formant is (760 + 480) / 2 = 620 Hz.
    for (std::size_t i = 0; i + 1 < mouths_.size(); ++i) {
      const double seconds = mouths_[i].isVowel ? vowelSeconds_ : consonantSeconds_;
      if (time < seconds) {
        const bool glides = mouths_[i].isVowel && mouths_[i + 1].isVowel;
        return glides ? Blend(mouths_[i], mouths_[i + 1], time / seconds) : mouths_[i];
      }
      time -= seconds;
    }
    return mouths_.back();
  }

 private:
  static Contour TuneOf(const Yaml& source) {
    const std::vector<Yaml> items = source.Items();
    if (items.size() < 3) source.Fail("expected a pause or [letters, seconds, semitones...]");
    std::vector<double> semitones;
    for (std::size_t i = 2; i < items.size(); ++i) {
      semitones.push_back(NumberWithin(items[i], -kWidestSemitones, kWidestSemitones));
    }
    return Contour(std::move(semitones));
  }

  Contour tune_;
  std::vector<Mouth> mouths_;
  double seconds_ = 0, consonantSeconds_ = 0, vowelSeconds_ = 0;
};

// One step per sample towards the target. After lagSeconds about 63% of the distance to a fixed
// target is covered, so jumps in the target become smooth curves.
void Follow(double& value, double target, double lagSeconds) {
  value += (target - value) / (lagSeconds * kSampleRate);
}

// Rounds off the drop of a sawtooth, whose harmonics would otherwise fold back as noise.
double SoftSawtooth(double phase, double step) {
  // `step` is the phase covered in one sample, so each correction acts only within one sample of
  // the drop. Right after it the ramp's -1 is raised to 0, and right before it the ramp's 1 is
  // lowered to 0, so both sides meet.
  const double after = std::max(0.0, 1 - phase / step);
  const double before = std::max(0.0, 1 - (1 - phase) / step);
  return 2 * phase - 1 + after * after - before * before;
}

class Throat {
 public:
  Throat(const Yaml& speaker, const Yaml& phrase)
      : pitch_(NumberWithin(speaker["pitch"], 20, 2000)),
        size_(NumberWithin(speaker["size"], 0.3, 4)),
        breath_(speaker.NumberOr("breath", 0)),
        rough_(speaker.NumberOr("rough", 0)),
        vibrato_(speaker.NumberOr("vibrato", 0)),
        dice_(phrase) {}

  void Utter(const Syllable& syllable, Audio& audio) {
    // After a pause, pitch and formants start at their targets instead of sliding over from the
    // previous syllable. The strengths are not set here and rise through Follow, as a sudden start
    // would click. Syllables without a pause between them do slide.
    if (!isSounding_) {
      semitones_ = syllable.SemitonesAt(0);
      mouth_.formants = syllable.MouthAt(0).formants;
    }
    isSounding_ = true;
    for (std::size_t i = 0; i < SamplesIn(syllable.Length()); ++i) {
      const double time = static_cast<double>(i) / kSampleRate;
      Mouth target = syllable.MouthAt(time);
      // The loss grows with the square of time: about 11% halfway through and 45% at the end.
      target.voice *= 1 - kSyllableDecay * std::pow(time / syllable.Length(), 2);
      Follow(semitones_, syllable.SemitonesAt(time), kPitchLagSeconds);
      audio.push_back(Centred(Next(target)));
    }
  }

  void Pause(double seconds, Audio& audio) {
    isSounding_ = false;
    // Keeps the present formants and asks for no voice or air, so the sound fades at the start of
    // the pause while the resonators ring out, instead of being cut off.
    const Mouth closed{.formants = mouth_.formants};
    for (std::size_t i = 0; i < SamplesIn(seconds); ++i) audio.push_back(Centred(Next(closed)));
  }

 private:
  double Next(const Mouth& target) {
    // Runs on through syllables and pauses, so the vibrato does not start afresh with each
    // syllable.
    time_ += 1.0 / kSampleRate;
    const double waver = vibrato_ * std::sin(2 * std::numbers::pi * kVibratoHertz * time_);
    const double hertz = pitch_ * FromSemitones(semitones_ + waver);
    Follow(mouth_.voice, target.voice, isSounding_ ? kBreathLagSeconds : kPauseLagSeconds);
    Follow(mouth_.air, target.air, kBreathLagSeconds);
    double sample = mouth_.voice * Buzz(hertz) + mouth_.air * dice_.Noise();
    for (int i = 0; i < kFormants; ++i) {
      Follow(mouth_.formants[i], target.formants[i], kMouthLagSeconds);
      // Retuned for each sample because the formants move. A size of 0.5 puts the 500 Hz formant
      // at 1000 Hz, and at a pitch of 400 Hz the first bandwidth becomes 70 / 0.5 + 0.3 * 400 =
      // 260 Hz.
      tract_[i].Tune(mouth_.formants[i] / size_,
                     kBandwidths[i] / size_ + kBandwidthPerHertz * hertz);
      sample = tract_[i].Filter(sample);
    }
    return sample;
  }

  // No two periods of a living voice are alike; in a rough one, every other period is weak.
  double Buzz(double hertz) {
    const double step = hertz * jitter_ / kSampleRate;
    phase_ += step;
    // New random values are drawn only when a period ends, so length and strength stay constant
    // within a period.
    if (phase_ >= 1) {
      phase_ -= std::floor(phase_);
      isWeakPeriod_ = !isWeakPeriod_;
      // `rough` widens the spread of period lengths: 1.2% either way at 0, and 10.8% at 1.
      jitter_ = 1 + kJitter * (1 + 8 * rough_) * dice_.Noise();
      // With `rough` at 1 every other period nearly vanishes, which is heard as a tone an octave
      // lower.
      strength_ = 1 + kShimmer * dice_.Noise() - (isWeakPeriod_ ? rough_ : 0);
    }
    // The breath noise grows with the phase, from nothing at the start of a period to its full
    // strength at the end.
    return strength_ * SoftSawtooth(phase_, step) + breath_ * phase_ * dice_.Noise();
  }

  const double pitch_, size_, breath_, rough_, vibrato_;
  Dice dice_;
  Mouth mouth_;
  std::array<Resonator, kFormants> tract_;
  double time_ = 0, semitones_ = 0, phase_ = 0, jitter_ = 1, strength_ = 1;
  bool isSounding_ = false, isWeakPeriod_ = false;
};

}  // namespace

Audio Say(const Yaml& speaker, const Yaml& phrase) {
  speaker.AllowKeys({"pitch", "size", "breath", "rough", "vibrato"});
  Throat throat(speaker, phrase);
  Audio audio;
  for (const Yaml& item : phrase.Items()) {
    if (item.IsList()) {
      throat.Utter(Syllable(item), audio);
    } else {
      throat.Pause(Seconds(item), audio);
    }
  }
  // Gives the last syllable time to fade. The lag of 0.018 s fits into 0.12 s more than six times,
  // which leaves about 0.1% of the voice's strength.
  throat.Pause(kReleaseSeconds, audio);
  return audio;
}

}  // namespace pack
