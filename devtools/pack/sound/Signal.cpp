/*
 * Checks numbers from recipes and supplies the pieces that synthesis is built from: a curve
 * through points, seeded random numbers and two filters. The filters take one sample per call at
 * kSampleRate and remember earlier ones, so each signal needs its own instance and its samples in
 * order.
 */
#include "pack/sound/Signal.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>

#include "pack/sound/Audio.h"

namespace pack {
namespace {

constexpr double kShortestSeconds = 0.001;
constexpr double kLongestSeconds = 600;
constexpr double kHighestHertz = 20000;
constexpr double kPi = std::numbers::pi;

}  // namespace

double NumberWithin(const Yaml& value, double least, double most) {
  const double number = value.Number();
  // Written as a test for being inside the range, so that NaN, which fails every comparison, is
  // refused as well.
  if (number >= least && number <= most) return number;
  std::ostringstream problem;
  problem << "expected a number from " << least << " to " << most << ", found " << number;
  value.Fail(problem.str());
}

double Seconds(const Yaml& value) { return NumberWithin(value, kShortestSeconds, kLongestSeconds); }

double Hertz(const Yaml& value) { return NumberWithin(value, 1, kHighestHertz); }

Contour::Contour(const Yaml& points, const std::function<double(const Yaml&)>& read) {
  for (const Yaml& point : points.Items()) points_.push_back(read(point));
  if (points_.empty()) points.Fail("expected at least one number");
}

double Contour::At(double progress) const {
  // For the points 0, 4, 2 and progress 0.75 the position is 1.5, halfway between 4 and 2, which
  // gives 3. At progress 1 the index is already the last point, and the clamp on `next` keeps it
  // from reading past the end.
  const double position = std::clamp(progress, 0.0, 1.0) * (points_.size() - 1);
  const auto index = static_cast<std::size_t>(position);
  const std::size_t next = std::min(index + 1, points_.size() - 1);
  return std::lerp(points_[index], points_[next], position - index);
}

Dice::Dice(const Yaml& recipe) {
  const std::string text = recipe.Canonical();
  std::seed_seq seed(text.begin(), text.end());
  engine_.seed(seed);
}

// The standard's distributions differ between libraries; its engines do not.
double Dice::Between(double least, double most) {
  // The product is a double before the division, so nothing is truncated. Both ends can occur.
  return least + (most - least) * engine_() / std::mt19937::max();
}

void Resonator::Tune(double hertz, double bandwidth) {
  // The radius stays below 1 for a positive bandwidth, so the ringing dies away, and sooner the
  // wider the band. Tuning leaves the past outputs alone and can be repeated for each sample.
  const double radius = std::exp(-kPi * bandwidth / kSampleRate);
  feedback1_ = 2 * radius * std::cos(2 * kPi * hertz / kSampleRate);
  feedback2_ = -radius * radius;
}

double Resonator::Filter(double input) {
  // The three weights add up to 1, so a constant input settles at its own value.
  const double output =
      (1 - feedback1_ - feedback2_) * input + feedback1_ * previous1_ + feedback2_ * previous2_;
  previous2_ = previous1_;
  previous1_ = output;
  return output;
}

// A state-variable filter with trapezoidal integrators, which is stable at any frequency.
double BandPass::Filter(double input, double hertz, double focus) {
  const double step = std::tan(kPi * hertz / kSampleRate);
  const double band = (band_ + step * (input - low_)) / (1 + step * (step + 1 / focus));
  band_ = 2 * band - band_;
  low_ += 2 * step * band;
  // Dividing by the focus keeps the gain at the centre frequency at 1, however narrow the band is.
  return band / focus;
}

}  // namespace pack
