// lumvale-bench: plays a walk with a stopwatch. docs/performance.md explains the figures.
#include <algorithm>
#include <iostream>

#include "bench/Report.h"
#include "platform/Arguments.h"
#include "platform/HugePages.h"
#include "platform/sdl/SystemFacts.h"

namespace bench {
namespace {

constexpr char kUsage[] = R"(usage: lumvale-bench [options]

Plays the whole game without a window, and prints a table by scene and one line a figure.

  --walk FILE  play this walk instead
  --sample N   time the drawing of one frame in N (default: 20; 1 is every frame)
  --cpu-time   count processor time instead of wall time, for a busy machine
)";
// The usage text above states this default by hand, so the two have to change together.
constexpr int kUsualSampling = 20;

// The options can come in any order, since each is taken by name. ExpectNoMore has to stay last:
// before the three takes it would find options that are still to be read.
Plan ReadPlan(platform::Arguments arguments) {
  const Plan plan{arguments.TakeValue("--walk").value_or(LUMVALE_WHOLE_GAME_WALK),
                  arguments.TakeFlag("--cpu-time") ? Clock::kProcessor : Clock::kWall,
                  arguments.TakePositive("--sample").value_or(kUsualSampling)};
  arguments.ExpectNoMore();
  return plan;
}

// The options come by value, so drawing is switched on in a copy and Measure can use the same ones
// again for its logic plays.
Run PlayDrawn(const Plan& plan, walk::Options options) {
  options.device.drawsFrames = true;
  return Play(plan, options);
}

// Both times are in milliseconds: 600000 of game time in 3000 by the stopwatch gives 200. With
// --cpu-time the divisor is processor time.
double LogicTimesRealTime(const Plan& plan, const walk::Options& options) {
  const Run run = Play(plan, options);
  return run.Total().GameTime() / run.elapsed;
}

void Measure(const Plan& plan) {
  const walk::Options desktop;
  const walk::Options phone = walk::Options::Touch();
  const Run first = PlayDrawn(plan, desktop);
  PrintTable(first);
  // The same play again in the same process: what it holds beyond the first is reported as growth.
  // It has to come before the touch play, whose own leavings would otherwise be counted.
  const Run second = PlayDrawn(plan, desktop);
  const Run touch = PlayDrawn(plan, phone);
  PrintTable(touch);

  const auto worse = [&](auto of) { return std::max(of(first), of(touch)); };
  const auto frames = [&](double part) {
    return worse([part](const Run& run) { return TimesFloor(run.Total(), part); });
  };
  // The third value is the least allowed and the fourth the most; {} leaves that side open. The
  // entries are worked out in order, so the peak memory covers the two logic plays as well.
  const Figure figures[] = {
      {"frame_median_x_floor", frames(0.5), {}, 2.5},
      {"frame_p99_x_floor", frames(0.99), {}, 6},
      {"logic_x_realtime",
       std::min(LogicTimesRealTime(plan, desktop), LogicTimesRealTime(plan, phone)), 150},
      {"peak_rss_mb", PeakResidentMegabytes(), {}, 500},
      {"second_run_growth_mb", second.heldMegabytes - first.heldMegabytes, {}, 10},
      {"packages_mb", FolderMegabytes(platform::PackagesFolder()), {}, 80},
      {"startup_ready_s", worse([](const Run& run) { return run.startUp / 1000; }), {}, 3},
      {"popup_longest_frame_ms", worse(std::mem_fn(&Run::longestPopupFrame)), {}, 50},
      {"popup_longest_blur_ms", worse(std::mem_fn(&Run::longestPopupBlur)), {}, 250},
      {"needless_frames", 1.0 * (first.needlessFrames + touch.needlessFrames), {}, 0},
      {"load_average", LoadAverage()}};
  for (const Figure& figure : figures) Print(figure);
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
  platform::AskForHugePages(argv);  // as the game does
  platform::Arguments arguments(argc, argv);
  if (arguments.TakeFlag("--help")) {
    std::cout << bench::kUsage;
    return 0;
  }
  // Bad options and a walk that does not hold both end here, with status 1. A missed target does
  // not: Print only remarks on it, and the status stays 0.
  try {
    bench::Measure(bench::ReadPlan(std::move(arguments)));
    return 0;
  } catch (const std::exception& failure) {
    std::cerr << "lumvale-bench: " << failure.what() << '\n';
    return 1;
  }
}
