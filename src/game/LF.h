// The relay through which frame scripts reach the scene that receives named events.
#pragma once

#include <string>

namespace game {

class LF {
 public:
  static void SentEvent(const std::string& name);
};

}  // namespace game
