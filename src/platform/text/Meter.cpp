/*
 * Counts frames and, once a second has passed, shows their rate and the memory in use, then starts
 * counting anew.
 */
#include "platform/text/Meter.h"

#include <unistd.h>

#include <cmath>
#include <fstream>

#include "platform/Runtime.h"

namespace platform {
namespace {

constexpr double kIntervalSeconds = 1;
constexpr long kBytesPerMegabyte = 1 << 20;

// 0 on a system that does not tell.
long ResidentMegabytes() {
  long mappedPages = 0;
  long residentPages = 0;
  // The second number is the resident size in pages: 25600 pages of 4096 bytes make 100 MB.
  std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
  return residentPages * sysconf(_SC_PAGESIZE) / kBytesPerMegabyte;
}

}  // namespace

Meter::Meter() : since_(Now()) {
  EveryFrame(*this, [this] { CountFrame(); });
}

void Meter::CountFrame() {
  ++frames_;
  const double seconds = Now() - since_;
  if (seconds < kIntervalSeconds) return;
  // Divides by the time that really passed: 90 frames in 1.5 seconds show as 60.
  SetText(std::to_string(std::lround(frames_ / seconds)) + " fps   " +
          std::to_string(ResidentMegabytes()) + " MB");
  since_ = Now();
  frames_ = 0;
}

}  // namespace platform
