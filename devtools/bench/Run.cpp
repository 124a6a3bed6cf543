#include "bench/Run.h"

#include <algorithm>
#include <utility>

#include "bench/Floor.h"
#include "game/elements/MenuButtons.h"
#include "game/elements/Popup.h"
#include "walk/Script.h"

namespace bench {
namespace {

constexpr double kFrameMilliseconds = 1000.0 / platform::kFramesPerSecond;
// What a frame costs depends on the frames before it, so they are timed in bursts, each after two
// that are drawn but not timed.
constexpr int kBurstFrames = 6;
constexpr int kLeadInFrames = 2;
constexpr int kPopupOpeningFrames = 30;

// The window counts as hidden while the game does a frame's logic. The timekeeper then has the
// frame drawn, if it wants to know what that costs.
class Timekeeper {
 public:
  Timekeeper(const Plan& plan, walk::Playthrough& game)
      : plan_(plan), game_(game), device_(game.Device()), run_{.size = device_.DisplaySize()} {}

  Run Play() && {
    device_.SetHidden(true);
    game_.WrapFrames([this](const auto& runFrame) { TimeFrame(runFrame); });
    const Stopwatch whole(plan_.clock);
    walk::Player player(game_);
    walk::PlayFile(player, plan_.walk);
    run_.elapsed = whole.Milliseconds();
    run_.heldMegabytes = HeldMegabytes();
    return std::move(run_);
  }

 private:
  void TimeFrame(const std::function<void()>& runFrame) {
    const int drawnBefore = FramesDrawn();
    const Stopwatch wait(plan_.clock);
    device_.AwaitBackgroundWork();
    const double background = wait.Milliseconds();
    const Stopwatch watch(plan_.clock);
    runFrame();
    const double logic = watch.Milliseconds();
    run_.needlessFrames += FramesDrawn() - drawnBefore;

    SceneTimes& scene = CurrentScene();
    scene.logic.push_back(logic);
    if (game_.GetOptions().device.drawsFrames) TimeDrawing(scene, logic, background);
  }

  void TimeDrawing(SceneTimes& scene, double logic, double background) {
    const int period = kBurstFrames * plan_.sampling;
    const int beat = frame_++ % period;
    const bool inBurst = beat < kBurstFrames;
    const bool popupOpens = WatchPopups();
    const bool startingUp = std::isnan(run_.startUp);
    if (!inBurst && beat < period - kLeadInFrames && !popupOpens && !startingUp) return;

    const Stopwatch watch(plan_.clock);
    const bool changed = Draw();
    const double frame = logic + watch.Milliseconds();
    if (inBurst && changed) scene.frames.push_back(frame);
    if (popupOpens) {
      run_.longestPopupFrame = std::fmax(run_.longestPopupFrame, frame);
      run_.longestPopupBlur = std::fmax(run_.longestPopupBlur, popupBlur_ += background);
    }
    if (startingUp) WatchStartUp(background + frame);
    if (beat == kBurstFrames - 1) {
      run_.needlessFrames += Draw() ? 1 : 0;
      scene.floors.push_back(floor_.Time(plan_.clock));
    }
  }

  // Whether the device found anything to draw.
  bool Draw() {
    const int drawnBefore = FramesDrawn();
    platform::TheRuntime().Draw();
    return FramesDrawn() > drawnBefore;
  }

  // Whether a popup is opening.
  bool WatchPopups() {
    game::Popup* top = walk::TopPopup();
    if (top && top != popup_.Get()) {
      popupOpenAt_ = frame_ + kPopupOpeningFrames;
      popupBlur_ = 0;
    }
    popup_ = top;
    return top && frame_ < popupOpenAt_;
  }

  // Background work counts as if it held the frames up, which errs on the safe side.
  void WatchStartUp(double frame) {
    pacedTime_ += std::max(frame, kFrameMilliseconds);
    if (game::MenuButtons::me) run_.startUp = pacedTime_;
  }

  SceneTimes& CurrentScene() {
    const std::string name = walk::SceneName();
    const auto known = std::ranges::find(run_.scenes, name, &SceneTimes::name);
    return known != run_.scenes.end() ? *known : run_.scenes.emplace_back(name);
  }

  int FramesDrawn() const { return device_.Recorded().framesDrawn; }

  const Plan& plan_;
  walk::Playthrough& game_;
  platform::HeadlessDevice& device_;
  Floor floor_{device_};
  Run run_;
  int frame_ = 0;
  double pacedTime_ = 0;
  game::Handle<game::Popup> popup_;
  int popupOpenAt_ = 0;
  double popupBlur_ = 0;
};

}  // namespace

double SceneTimes::GameTime() const { return std::ssize(logic) * kFrameMilliseconds; }

SceneTimes Run::Total() const {
  SceneTimes total{"all"};
  for (const SceneTimes& scene : scenes) {
    for (const auto times : {&SceneTimes::logic, &SceneTimes::frames, &SceneTimes::floors}) {
      std::ranges::copy(scene.*times, std::back_inserter(total.*times));
    }
  }
  return total;
}

Run Play(const Plan& plan, const walk::Options& options) {
  walk::Playthrough game(options);
  return Timekeeper(plan, game).Play();
}

}  // namespace bench
