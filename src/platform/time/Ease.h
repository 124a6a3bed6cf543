// Easing curves: from linear progress, 0 to 1, to the part of the way covered.
#pragma once

#include <functional>

namespace platform {

using Easing = std::function<double(double)>;

namespace ease {

inline constexpr double kStandardOvershoot = 1.70158;

double Linear(double t);
double QuadIn(double t);
double QuadOut(double t);
double QuadInOut(double t);
double CubicOut(double t);  // power 2
double QuartIn(double t);
double QuartOut(double t);  // power 3
double QuartInOut(double t);
double QuintIn(double t);
double QuintOut(double t);  // power 4
double QuintInOut(double t);
double ElasticOut(double t);
Easing BackIn(double overshoot = kStandardOvershoot);
Easing BackOut(double overshoot = kStandardOvershoot);

}  // namespace ease
}  // namespace platform
