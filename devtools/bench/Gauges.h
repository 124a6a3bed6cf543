// What the benchmark reads off the machine: time, memory and the size of files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bench {

enum class Clock : std::uint8_t {
  kWall,
  kProcessor  // summed over all threads; other programs hardly disturb it
};

class Stopwatch {
 public:
  explicit Stopwatch(Clock clock);
  double Milliseconds() const;

 private:
  Clock clock_;
  double start_;
};

// The sample that `part` of them do not exceed; NaN when there are none.
double Quantile(std::vector<double> samples, double part);
inline double Median(const std::vector<double>& samples) { return Quantile(samples, 0.5); }

// Megabytes are 1024 x 1024 bytes.
double PeakResidentMegabytes();
// What the process holds now, after the allocator has handed back what is free.
double HeldMegabytes();
double FolderMegabytes(const std::string& folder);

// How many programs have wanted a processor, over the last minute.
double LoadAverage();

}  // namespace bench
