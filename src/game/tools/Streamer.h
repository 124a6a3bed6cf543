// Loads content packages by name, and keeps decoded only the pictures and sounds of the scene that
// is showing. A package that cannot be loaded ends the program.
#pragma once

#include <string>
#include <vector>

#include "game/Platform.h"
#include "game/tools/MeScope.h"
#include "platform/packages/PackageLoader.h"

namespace game {

class Streamer {
 public:
  static inline Streamer* me = nullptr;

  // `onFailure` is given a message that names the file.
  explicit Streamer(Handler<const std::string&> onFailure);

  // The callback runs at once when the package is in already.
  static void StreamPackage(const std::string& name, Handler<> callback = {});
  static void StreamMultiplePackages(const std::vector<std::string>& names, Handler<> callback);

  // A scene of this class takes over, and what was decoded for the one before is released.
  static void ChangeScene(const std::string& className);

 private:
  MeScope<Streamer> scope_{this};
  platform::PackageLoader loader_;
  std::string scene_;
};

}  // namespace game
