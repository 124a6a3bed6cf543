/*
 * Turns a recipe into finished audio by recursion. Make checks a layer's keys, gets its raw sound
 * from Source and treats it; Source comes back to Make for nested layers and used recipes. Each
 * result has a peak of 1 before Place mixes it into its parent. MixSound then fades, loops and
 * levels the outermost result. Make does not count its depth, so GatherSources, which does, has to
 * come first to catch a recipe that uses itself.
 */
#include "pack/sound/Mixer.h"

#include <algorithm>
#include <cmath>

#include "pack/sound/Foley.h"
#include "pack/sound/Score.h"
#include "pack/sound/Signal.h"
#include "pack/sound/Sox.h"
#include "pack/sound/Voice.h"
#include "pack/sound/Workshop.h"

namespace pack {
namespace {

using Keys = std::vector<std::string_view>;

// Effects are levelled by their loudest moment and music by its mean, well below them.
constexpr double kEffectDecibels = -17;
constexpr double kMusicDecibels = -28;
// Leaves room for the overshoot of the encoder.
constexpr double kCeilingDecibels = -2;
constexpr double kClosingFadeSeconds = 0.005;
// Nested layers count towards this as well as used recipes.
constexpr int kDeepestNesting = 16;
constexpr double kLatestSeconds = 600;

// The key that says where a layer's sound comes from, then the keys that go with it.
const std::vector<Keys> kSources = {
    {"layers"},
    {"use"},
    {"score"},
    {"notes", "instrument", "tempo"},
    {"say", "voice"},
    {"strike"},
    {"noise", "seconds", "focus"},
    {"tone", "seconds"},
    {"creak", "seconds", "body"},
};
const Keys kTreatments = {"transpose", "scatter", "shape", "effects", "room"};
const Keys kPlacement = {"at", "gain", "pan", "vary"};
// A recipe reached through `use` may have these keys too, but MixSound reads them from the
// outermost recipe alone.
const Keys kFinish = {"music", "level"};

// Relies on Fail not returning, since `found` would be the end of the map. The result refers into
// `recipes`.
const Yaml& Named(const Recipes& recipes, const Yaml& name) {
  const auto found = recipes.find(name.Text());
  if (found == recipes.end()) name.Fail("there is no recipe '" + name.Text() + "'");
  return found->second;
}

std::string Gather(const Recipes& recipes, const Yaml& layer, int depth) {
  if (depth > kDeepestNesting) layer.Fail("this recipe uses itself");
  std::string text = layer.Canonical();
  if (const auto score = layer.Find("score")) text += ReadWholeFile(ScoreFile(*score));
  for (const char* key : {"use", "voice"}) {
    if (const auto name = layer.Find(key))
      text += Gather(recipes, Named(recipes, *name), depth + 1);
  }
  // Goes into the inner layers for the sake of the scores, recipes and voices that they name.
  for (const Yaml& inner : layer.ItemsOf("layers")) text += Gather(recipes, inner, depth + 1);
  return text;
}

// Checks the keys of a layer, which may have `others` too, and returns that of its source.
std::string_view SourceOf(const Yaml& layer, const Keys& others) {
  Keys kinds;
  // A copy, because the allowed keys are appended to it. The first source found wins, and a second
  // source key is not on its list.
  for (Keys keys : kSources) {
    kinds.push_back(keys[0]);
    if (!layer.Find(keys[0])) continue;
    keys.insert(keys.end(), kTreatments.begin(), kTreatments.end());
    keys.insert(keys.end(), others.begin(), others.end());
    layer.AllowKeys(keys);
    return keys[0];
  }
  layer.Fail("a sound needs one of " + Listed(kinds));
}

// A missing key counts as 0, whatever the range.
double OptionalWithin(const Yaml& map, std::string_view key, double least, double most) {
  const std::optional<Yaml> value = map.Find(key);
  return value ? NumberWithin(*value, least, most) : 0;
}

double Variation(const Yaml& map) { return OptionalWithin(map, "vary", 0, 24); }

// Many copies at random times, pitches, strengths and places: crackle, crunch, shards, bubbles.
Audio Scattered(const Audio& grain, const Yaml& scatter) {
  constexpr double kWeakestDecibels = -14, kWidestPan = 0.5;
  scatter.AllowKeys({"count", "seconds", "vary"});
  const double count = NumberWithin(scatter["count"], 1, 10000);
  const double seconds = Seconds(scatter["seconds"]), vary = Variation(scatter);
  Dice dice(scatter);
  Audio audio;
  for (int i = 0; i < count; ++i) {
    // Each copy falls at random within its own slot, which avoids long gaps. With 4 copies in 2
    // seconds, the third starts between 1 and 1.5.
    const double time = seconds * (i + dice.Between(0, 1)) / count;
    const double speed = FromSemitones(vary * dice.Noise());
    const double factor = FromDecibels(dice.Between(kWeakestDecibels, 0));
    MixInto(audio, AtSpeed(grain, speed), time, factor, kWidestPan * dice.Noise());
  }
  return audio;
}

// The values are squared, so that a straight line to 0 dies away as real sounds do.
void Shape(Audio& audio, const Yaml& shape) {
  const Contour contour(shape, [](const Yaml& point) { return NumberWithin(point, 0, 1); });
  for (std::size_t i = 0; i < audio.size(); ++i) {
    // A value of 0.5 gives a factor of 0.25. Positions are shares of the sound's length, so the
    // contour stretches with it.
    const float factor = std::pow(contour.At(static_cast<double>(i) / audio.size()), 2);
    audio[i] = {audio[i].left * factor, audio[i].right * factor};
  }
}

// The order matters: the shape spans the whole scattered sound, and the room comes after it, so
// the shape does not cut off the echo. A transposition of 0 is speed 1, which changes nothing.
Audio Treated(Audio audio, const Yaml& layer) {
  audio = AtSpeed(audio, FromSemitones(OptionalWithin(layer, "transpose", -48, 48)));
  if (const auto scatter = layer.Find("scatter")) audio = Scattered(audio, *scatter);
  if (const auto shape = layer.Find("shape")) Shape(audio, *shape);
  if (const auto effects = layer.Find("effects")) audio = WithEffects(std::move(audio), *effects);
  if (const auto room = layer.Find("room")) audio = InRoom(std::move(audio), *room);
  TrimSilentEnd(audio);
  // Trimming empties a silent sound, so this check also keeps the division below from meeting a
  // peak of 0.
  if (audio.empty()) layer.Fail("this makes no sound");
  // With every layer at the same peak, `gain` alone decides the balance.
  Amplify(audio, 1 / Peak(audio));
  return audio;
}

void Place(Audio& mix, const Audio& part, const Yaml& layer) {
  constexpr double kDecibelsPerSemitone = 2;
  std::vector<double> times;
  for (const Yaml& at : layer.ItemsOf("at")) times.push_back(NumberWithin(at, 0, kLatestSeconds));
  // A layer without times plays once, at the start.
  if (times.empty()) times.push_back(0);
  const double gain = layer.NumberOr("gain", 0), vary = Variation(layer);
  Dice dice(layer);
  for (const double time : times) {
    const double speed = FromSemitones(vary * dice.Noise());
    // Variation only ever makes a repeat quieter than `gain`: a `vary` of 3 takes off between 0
    // and 6 decibels.
    const double factor = FromDecibels(gain - dice.Between(0, vary * kDecibelsPerSemitone));
    MixInto(mix, AtSpeed(part, speed), time, factor, OptionalWithin(layer, "pan", -1, 1));
  }
}

// One object serves a whole recipe, so that the longest score is known however deeply it is
// nested.
class Mixer {
 public:
  explicit Mixer(const Recipes& recipes) : recipes_(recipes) {}

  Audio Make(const Yaml& layer, const Keys& others) {
    return Treated(Source(layer, SourceOf(layer, others)), layer);
  }

  // Of the longest score that was played.
  double ScoreSeconds() const { return scoreSeconds_; }

 private:
  Audio Source(const Yaml& layer, std::string_view kind) {
    if (kind == "layers") return Layers(layer["layers"]);
    if (kind == "use") return Make(Named(recipes_, layer["use"]), kFinish);
    if (kind == "score") return Score(layer["score"]);
    if (kind == "notes") return PlayNotes(layer);
    if (kind == "say") return Say(Named(recipes_, layer["voice"]), layer["say"]);
    if (kind == "strike") return Strike(layer);
    if (kind == "noise") return Noise(layer);
    if (kind == "tone") return Tone(layer);
    // Whatever is not matched above ends here, so a new entry in kSources needs its own line
    // before this one.
    return Creak(layer);
  }

  Audio Layers(const Yaml& layers) {
    Audio mix;
    for (const Yaml& layer : layers.Items()) Place(mix, Make(layer, kPlacement), layer);
    return mix;
  }

  Audio Score(const Yaml& score) {
    Performance performance = PlayScore(score);
    scoreSeconds_ = std::max(scoreSeconds_, performance.seconds);
    // A member is not moved out by a plain return, which would copy the samples.
    return std::move(performance.audio);
  }

  const Recipes& recipes_;
  double scoreSeconds_ = 0;
};

void Level(Audio& audio, double decibels, double overSeconds) {
  // The smaller factor wins, so the ceiling may hold a sound below its target. With peak 1 and
  // loudness 0.1, -17 decibels asks for 1.41, but the ceiling allows 0.79.
  Amplify(audio, std::min(FromDecibels(decibels) / Loudness(audio, overSeconds),
                          FromDecibels(kCeilingDecibels) / Peak(audio)));
}

}  // namespace

std::string GatherSources(const Recipes& recipes, const Yaml& recipe) {
  return Gather(recipes, recipe, 0);
}

Audio MixSound(const Recipes& recipes, const Yaml& recipe) {
  Mixer mixer(recipes);
  Audio audio = mixer.Make(recipe, kFinish);
  // Comes before the folding, so that the end of the ringing does not click in the middle of the
  // loop.
  FadeOut(audio, kClosingFadeSeconds);
  const double level = recipe.NumberOr("level", 0);
  if (recipe.FlagOr("music", false)) {
    // This also keeps the loop below from having no samples.
    if (mixer.ScoreSeconds() == 0) recipe.Fail("music needs a score, which gives its length");
    audio = FoldedIntoLoop(audio, mixer.ScoreSeconds());
    // Levelled after folding, because the overlap can raise the peak. Music is measured over its
    // whole length, and `level` shifts the target in decibels.
    Level(audio, kMusicDecibels + level, SecondsOf(audio));
  } else {
    Level(audio, kEffectDecibels + level, kMomentSeconds);
  }
  return audio;
}

}  // namespace pack
