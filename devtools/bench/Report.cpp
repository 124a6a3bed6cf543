/*
 * Turns the raw times of a play into medians, quantiles and multiples of the floor, and prints
 * them. Tables and figures go to standard output, while missed targets go to standard error.
 */
#include "bench/Report.h"

#include <cstdio>

namespace bench {
namespace {

// The name takes 18 characters, as the "%4d x %-11d" of the heading does (4 + 3 + 11), so widths
// have to change in both places.
void PrintRow(const SceneTimes& scene) {
  std::printf("# %-18s %7.0f %7zu %9.2f %9.2f %9.2f %9.2f %9.2f %9.3f\n", scene.name.c_str(),
              scene.GameTime() / 1000, scene.frames.size(), Median(scene.floors),
              Median(scene.frames), Quantile(scene.frames, 0.99), TimesFloor(scene, 0.5),
              TimesFloor(scene, 0.99), Median(scene.logic));
}

}  // namespace

// A frame of 6 ms over a median floor of 2 ms gives 3. Without frames or floors it is NaN.
double TimesFloor(const SceneTimes& times, double part) {
  return Quantile(times.frames, part) / Median(times.floors);
}

void PrintTable(const Run& run) {
  std::printf("# %4d x %-11d %7s %7s %9s %9s %9s %9s %9s %9s\n", run.size.width, run.size.height,
              "game s", "timed", "floor ms", "median ms", "p99 ms", "median x", "p99 x",
              "logic ms");
  for (const SceneTimes& scene : run.scenes) PrintRow(scene);
  PrintRow(run.Total());
  std::puts("#");
  std::fflush(stdout);
}

void Print(const Figure& figure) {
  const char* name = figure.name.c_str();
  std::printf("%s %.2f\n", name, figure.value);
  // Flushed first, so that a remark follows its figure when both streams go to one place.
  std::fflush(stdout);
  // Put this way round, a figure that could not be measured misses too.
  if (figure.least && !(figure.value >= *figure.least)) {
    std::fprintf(stderr, "# MISSED: %s should be at least %g\n", name, *figure.least);
  }
  if (figure.most && !(figure.value <= *figure.most)) {
    std::fprintf(stderr, "# MISSED: %s should be at most %g\n", name, *figure.most);
  }
}

}  // namespace bench
