// The small parts that the synthesisers are made of.
#pragma once

#include <functional>
#include <random>
#include <vector>

#include "pack/source/Yaml.h"

namespace pack {

// A number of a recipe that makes no sense outside a range.
double NumberWithin(const Yaml& value, double least, double most);
double Seconds(const Yaml& value);
double Hertz(const Yaml& value);

// A value that glides through evenly spaced points while a sound lasts.
class Contour {
 public:
  explicit Contour(std::vector<double> points) : points_(std::move(points)) {}
  // From one number or a list of them; `read` checks each.
  Contour(const Yaml& points, const std::function<double(const Yaml&)>& read);

  // `progress` runs from 0 to 1.
  double At(double progress) const;

 private:
  std::vector<double> points_;
};

// Random numbers that depend on the text of a recipe and on nothing else.
class Dice {
 public:
  explicit Dice(const Yaml& recipe);

  double Between(double least, double most);
  double Noise() { return Between(-1, 1); }

 private:
  std::mt19937 engine_;
};

// A two-pole filter that rings at one frequency and passes what lies below it unchanged.
class Resonator {
 public:
  void Tune(double hertz, double bandwidth);
  double Filter(double input);

 private:
  double feedback1_ = 0, feedback2_ = 0;
  double previous1_ = 0, previous2_ = 0;
};

// Passes a band of frequencies, and may be swept while it does.
class BandPass {
 public:
  // The higher `focus` is, the narrower the band.
  double Filter(double input, double hertz, double focus);

 private:
  double band_ = 0, low_ = 0;
};

}  // namespace pack
