// The one path of a scene's handlers: it installs them, runs them and announces both on the bus.
#pragma once

#include "game/Platform.h"
#include "game/scripting/Registration.h"

namespace game {

class HandlerRegistry {
 public:
  explicit HandlerRegistry(LevelFunctions& scene) : scene_(scene) {}

  bool Embed(Registration registration, const Handler<const RegistrationPtr&>& install);
  // Takes its own reference, since the handler may end the registration.
  void Run(RegistrationPtr registration);
  void Execute(const Handler<>& handler);

 private:
  void Replay(const Handler<>& handler, bool installed);

  LevelFunctions& scene_;
};

// Each kind of handler says so when it ends one.
void AnnounceRemoval(const Registration& registration);

}  // namespace game
