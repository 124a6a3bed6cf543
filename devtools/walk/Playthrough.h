// The real game with the real packages on the headless device, advanced frame by frame.
#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include "game/Application.h"
#include "platform/headless/HeadlessDevice.h"
#include "platform/storage/Value.h"

namespace walk {

// A line that did not hold, or a game that went wrong.
class Failure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct Options {
  // An Android phone.
  static Options Touch();

  game::Configuration configuration = game::Configuration::kDesktop;
  platform::HeadlessOptions device;
};

class Playthrough {
 public:
  using FrameWrapper = std::function<void(const std::function<void()>& runFrame)>;

  static constexpr double kPatienceSeconds = 180;

  explicit Playthrough(const Options& options = {});

  // Puts a value in the save store of a game that has not begun.
  void Give(const std::string& key, platform::Value value);
  // Does nothing the second time. Everything below begins the game by itself.
  void Begin();

  // Throws a Failure when a handler has failed or a package is missing.
  void Frame();
  void Wait(double seconds);
  // Asks after every frame, and throws a Failure about `awaited` when its patience runs out.
  void Until(const std::function<bool()>& holds, const std::string& awaited,
             double seconds = kPatienceSeconds);
  double Seconds() const { return device_.Milliseconds() / 1000; }
  bool HasQuit();

  void Shot(const std::string& file);
  // From now on, saves numbered shots at that interval.
  void Film(std::string folder, double seconds);

  // From now on every frame is run through this, which may time it.
  void WrapFrames(FrameWrapper wrapper) { wrapper_ = std::move(wrapper); }

  platform::HeadlessDevice& Device() { return device_; }
  const Options& GetOptions() const { return options_; }

 private:
  struct Reel {
    std::string folder;
    double interval = 0;
    double next = 0;
    int count = 0;
  };

  void KeepFilming();

  const Options options_;
  platform::HeadlessDevice device_;
  std::optional<game::Application> game_;
  std::optional<Reel> reel_;
  FrameWrapper wrapper_ = [](const auto& runFrame) { runFrame(); };
};

}  // namespace walk
