// One play of a walk, with a stopwatch on its frames.
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "bench/Gauges.h"
#include "walk/Playthrough.h"

namespace bench {

struct Plan {
  std::string walk;
  Clock clock = Clock::kWall;
  int sampling = 1;  // one frame in so many is timed
};

// All times are in milliseconds.
struct SceneTimes {
  double GameTime() const;

  std::string name;
  std::vector<double> logic;   // every frame, without drawing
  std::vector<double> frames;  // logic and drawing, of the timed frames in which something changed
  std::vector<double> floors;  // one full-screen textured quad, timed between those
};

struct Run {
  // Of all scenes together.
  SceneTimes Total() const;

  platform::Size size;
  std::vector<SceneTimes> scenes;  // in order of first appearance
  double elapsed = 0;              // by the stopwatch, the scripted player's own work included
  double startUp = NAN;            // until the title scene is built, if frames came at their pace
  double longestPopupFrame = NAN;  // while a popup opens
  double longestPopupBlur = NAN;   // spent decoding its pictures while miniatures stood in
  int needlessFrames = 0;          // drawn though nothing had changed or the window was hidden
  double heldMegabytes = 0;        // on the last frame
};

// It draws if the options say so. Throws a walk::Failure when the walk does not hold.
Run Play(const Plan& plan, const walk::Options& options);

}  // namespace bench
