// What the benchmark prints.
#pragma once

#include <optional>
#include <string>

#include "bench/Run.h"

namespace bench {

struct Figure {
  std::string name;
  double value = 0;
  std::optional<double> least;
  std::optional<double> most;
};

// The frame that `part` of them do not exceed, as a multiple of the median floor.
double TimesFloor(const SceneTimes& times, double part);

// Its lines begin with "#", which tells them from figures.
void PrintTable(const Run& run);
// "name value", and a remark on standard error if it misses its target.
void Print(const Figure& figure);

}  // namespace bench
