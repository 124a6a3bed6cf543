/*
 * Reads the keys of a layer and supplies the easing curves for the moves between values. ReadKeys
 * puts the layer's own values first and sorts by first frame, which the tracks in Keys.h rely on;
 * Track::Move then asks each key for its Ease. KeyProperties limits what a key may say, and
 * Layers.cpp allows the same names as starting values.
 */
#include "pack/timeline/Keys.h"

namespace pack {
namespace {

using Easing = double (*)(double);

constexpr double kPi = std::numbers::pi;

// Dips below 0 before it rises: halfway it gives -0.0875.
double InBack(double t) {
  constexpr double kOvershoot = 1.7;
  return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

double OutElastic(double t) { return 1 - std::cos(t * 5.5 * kPi) * std::pow(1 - t, 3); }

// A fall, and three ever smaller bounces.
double OutBounce(double t) {
  const double time = t * 2.75;
  if (time < 1) return time * time;
  // Each bounce is back at 1 at both its ends, so the pieces join without a jump; the first dips
  // to 0.75.
  const auto bounce = [time](double middle, double halfLength) {
    return 1 - halfLength * halfLength + (time - middle) * (time - middle);
  };
  if (time < 2) return bounce(1.5, 0.5);
  return time < 2.5 ? bounce(2.25, 0.25) : bounce(2.625, 0.125);
}

const std::map<std::string, Easing> kEasings{
    {"linear", [](double t) { return t; }},
    {"in", [](double t) { return t * t; }},
    {"out", [](double t) { return t * (2 - t); }},
    {"inOut", [](double t) { return (1 - std::cos(kPi * t)) / 2; }},
    {"inBack", InBack},
    {"outBack", [](double t) { return 1 - InBack(1 - t); }},
    {"outElastic", OutElastic},
    {"outBounce", OutBounce},
};

}  // namespace

std::function<double(double)> Key::Ease() const {
  if (const auto name = body.Find("ease")) return Choose(kEasings, *name, "ease");
  // Motion plays an arc without easing, so travel along it is linear by default too. Scale or turn
  // in the same key shares that default.
  const bool travels = body.Find("at") || body.Find("by");
  return kEasings.at(travels && (body.Find("arc") || body.Find("cycle")) ? "linear" : "inOut");
}

std::vector<std::string_view> KeyProperties(bool isRig) {
  std::vector<std::string_view> names{"at",   "by",   "arc",    "via",  "scale",  "turn",  "alpha",
                                      "tint", "show", "facing", "ease", "wobble", "follow"};
  if (isRig) {
    names.insert(names.end(), {"pose", "face", "adjust", "cycle", "times", "strength", "blend",
                               "hold", "dye", "life"});
  } else {
    names.insert(names.end(), {"drawing", "flip", "every"});
  }
  return names;
}

std::vector<Key> ReadKeys(const Yaml& layer, int frameCount, bool isRig) {
  std::vector<Key> keys{{{1, 1}, layer, true}};
  for (const auto& [frames, bodies] : layer.EntriesOf("keys")) {
    for (const Yaml& body : bodies.Items()) {
      body.AllowKeys(KeyProperties(isRig));
      keys.push_back({ReadRange(frames, frameCount), body});
    }
  }
  // Stable, so that the layer's own key stays ahead of others that begin on frame 1.
  std::ranges::stable_sort(keys, {}, [](const Key& key) { return key.range.first; });
  return keys;
}

}  // namespace pack
