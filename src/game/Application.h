// One run of the game on a device. A process may have any number of them, one after another.
#pragma once

#include <optional>
#include <string>

#include "game/controllers/GraphicsController.h"
#include "game/tools/Settings.h"
#include "game/tools/Streamer.h"
#include "platform/Runtime.h"

namespace game {

enum class Configuration : std::uint8_t { kDesktop, kTouch };

class Application {
 public:
  // Throws, naming the file, when the settings or the program's own artwork cannot be read.
  Application(platform::Device& device, Configuration configuration);

  platform::Runtime& GetRuntime() { return runtime_; }
  // Why the game quit by itself: a package that it could not load.
  const std::optional<std::string>& FatalError() const { return fatalError_; }

 private:
  std::optional<std::string> fatalError_;
  Settings settings_;
  platform::Runtime runtime_;
  Streamer streamer_;
  GraphicsController::Layers layers_;
};

}  // namespace game
