/*
 * Keeps a fixed set of flakes falling in a loop. Start creates them all at once, but a flake moves
 * only after its delay has put it in moving_, which Step walks. A flake that lands melts and then
 * restarts at the top by itself.
 */
#include "game/elements/Snowfall.h"

#include <cmath>
#include <numbers>

#include "game/ClipFlags.h"
#include "game/Main.h"

namespace game {
namespace {

constexpr unsigned kFramesUntilAllFall = 452;
constexpr double kSwayDistance = 15;
constexpr double kSwayRate = 0.03;
constexpr double kMeltSeconds = 0.3;

}  // namespace

class Snowfall::Flake : public Clip {
 public:
  Flake() : Clip("Snow") {
    Flags(*this).dontSave = true;
    Flags(*this).ignoreCustomPlayback = true;
    Restart();
  }

  void Step() {
    if (fallen_) return;
    // Taken from startX_ each time, so the sway never adds up to a drift.
    SetX(startX_ + std::sin(Main::me->frame * kSwayRate * speed_ + phase_) * kSwayDistance);
    SetY(Y() + speed_);
    if (Y() <= endY_) return;
    fallen_ = true;
    Animate(*this, kMeltSeconds).Alpha(0).Then([this] { Restart(); });
  }

 private:
  // A nearer flake is larger and faster, and lands lower.
  void Restart() {
    fallen_ = false;
    startX_ = Random() * Main::WIDTH;
    SetPosition({startX_, -5 - 5 * Random()});
    // One random number sets depth throughout: 0.5 gives a speed of 3.5, a scale of 1.3 and a
    // landing at 0.85 of the height.
    const double nearness = Random();
    endY_ = Main::HEIGHT * (0.6 + 0.5 * nearness);
    speed_ = (4.5 + 5 * nearness) / 2;
    phase_ = Random() * std::numbers::pi;
    SetScale(2.6 * nearness);
    SetAlpha(0.5);
  }

  bool fallen_ = false;
  double startX_ = 0;
  double endY_ = 0;
  double speed_ = 0;  // units in a display frame
  double phase_ = 0;
};

Snowfall::Snowfall() {
  Flags(*this).ignoreCustomPlayback = true;
  SetTakesInput(false);
}

void Snowfall::Start(unsigned count) {
  for (unsigned i = 0; i < count; ++i) {
    Flake* flake = &Add<Flake>();
    // The starts are spread evenly: of 100 flakes, number 50 waits 452 * 50 / 100 = 226 frames.
    Animate(*this, 0)
        .DelayFrames(static_cast<int>(kFramesUntilAllFall * i / count))
        .Then([this, flake] { moving_.push_back(flake); });
  }
}

void Snowfall::Clear() {
  // Pending starts go first, or one could put a removed flake back in moving_.
  StopTweens(*this);
  moving_.clear();
  RemoveChildren();
}

void Snowfall::Step() {
  for (Flake* flake : moving_) flake->Step();
}

}  // namespace game
