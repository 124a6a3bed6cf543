/*
 * Computes easing curves from a few building blocks. Out is In turned about the middle, so it
 * starts fast and ends slowly, and InOut joins half of each. The curves lead from 0 to 1, though
 * ElasticOut ends about 0.0005 away from 1.
 */
#include "platform/time/Ease.h"

#include <cmath>
#include <numbers>

namespace platform::ease {
namespace {

constexpr double kElasticPeriod = 0.3;

double In(double t, int degree) { return std::pow(t, degree); }
double Out(double t, int degree) { return 1 - In(1 - t, degree); }
// With degree 2, progress 0.25 gives 0.125 and 0.75 gives 0.875.
double InOut(double t, int degree) {
  return t < 0.5 ? In(2 * t, degree) / 2 : 1 - In(2 - 2 * t, degree) / 2;
}
// Negative while t is below overshoot / (overshoot + 1), about 0.63 for 1.70158, so the motion
// first draws back.
double Back(double t, double overshoot) { return t * t * ((overshoot + 1) * t - overshoot); }

}  // namespace

double Linear(double t) { return t; }
double QuadIn(double t) { return In(t, 2); }
double QuadOut(double t) { return Out(t, 2); }
double QuadInOut(double t) { return InOut(t, 2); }
double CubicOut(double t) { return Out(t, 3); }
double QuartIn(double t) { return In(t, 4); }
double QuartOut(double t) { return Out(t, 4); }
double QuartInOut(double t) { return InOut(t, 4); }
double QuintIn(double t) { return In(t, 5); }
double QuintOut(double t) { return Out(t, 5); }
double QuintInOut(double t) { return InOut(t, 5); }

// The swing around 1 halves with each tenth of progress.
double ElasticOut(double t) {
  return 1 - std::exp2(-10 * t) * std::cos(2 * std::numbers::pi * t / kElasticPeriod);
}

Easing BackIn(double overshoot) {
  return [overshoot](double t) { return Back(t, overshoot); };
}

Easing BackOut(double overshoot) {
  return [overshoot](double t) { return 1 - Back(1 - t, overshoot); };
}

}  // namespace platform::ease
