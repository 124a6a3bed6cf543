// A scene's handlers for the names that frame scripts send, one for each name.
#pragma once

#include <map>
#include <string>

#include "game/Platform.h"
#include "game/scripting/Registration.h"

namespace game {

class NamedEvents {
 public:
  explicit NamedEvents(LevelFunctions& scene) : scene_(scene) {}

  void Register(const std::string& name, Handler<> handler, bool permanent);
  void Remove(const std::string& name);
  void Deliver(const std::string& name);

 private:
  LevelFunctions& scene_;
  std::map<std::string, RegistrationPtr> table_;
};

}  // namespace game
