/*
 * Takes its readings from the system clocks, /proc/self/status, the file system and the load
 * average. A Stopwatch subtracts two readings of one clock, and both memory figures come from the
 * same search for a status field. What cannot be found or measured is NaN, not zero, so that it
 * stays visible in later sums.
 */
#include "bench/Gauges.h"

#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>

namespace bench {
namespace {

constexpr double kKilo = 1024;

double Read(Clock clock) {
  timespec now{};
  clock_gettime(clock == Clock::kWall ? CLOCK_MONOTONIC : CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// The field is given with its colon. stod skips the blanks after it and stops at the unit: "204800
// kB" gives 200.
double StatusMegabytes(const std::string& field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(field)) return std::stod(line.substr(field.size())) / kKilo;
  }
  return NAN;
}

}  // namespace

Stopwatch::Stopwatch(Clock clock) : clock_(clock), start_(Read(clock)) {}

double Stopwatch::Milliseconds() const { return Read(clock_) - start_; }

// Takes the nearest rank, without interpolation: of 10 samples, 0.5 picks the 5th smallest and
// 0.99 the 10th. The samples are a copy because nth_element reorders them.
double Quantile(std::vector<double> samples, double part) {
  if (samples.empty()) return NAN;
  const double rank = std::max(1.0, std::ceil(part * static_cast<double>(samples.size())));
  const auto sample = samples.begin() + static_cast<int>(rank) - 1;
  std::ranges::nth_element(samples, sample);
  return *sample;
}

double PeakResidentMegabytes() { return StatusMegabytes("VmHWM:"); }

double HeldMegabytes() {
  malloc_trim(0);
  return StatusMegabytes("VmRSS:");
}

double FolderMegabytes(const std::string& folder) {
  double bytes = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) bytes += static_cast<double>(entry.file_size());
  }
  return bytes / kKilo / kKilo;
}

double LoadAverage() {
  double load = NAN;
  getloadavg(&load, 1);
  return load;
}

}  // namespace bench
