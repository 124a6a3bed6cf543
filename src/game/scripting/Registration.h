// One handler that a scene has registered, as the bus announces it.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/lifetime/Handle.h"
#include "platform/lifetime/Handler.h"

namespace platform {
class Node;
}

namespace game {

class LevelFunctions;

enum class HandlerType : std::uint8_t {
  kOnClick,
  kOnEvent,
  kOnReachedEndOfAnimation,
  kOnDragTo,
  kOnSecondsPassed
};

// "onClick" and so on.
std::string_view ToString(HandlerType type);
std::optional<HandlerType> ToHandlerType(std::string_view name);

struct Registration {
  HandlerType type = HandlerType::kOnClick;
  std::string id;  // names it in a level snapshot
  bool permanent = false;
  platform::Handle<platform::Node> clip;  // the button, the animated clip or the dragged item
  platform::Handler<> handler;
  platform::Handler<const Registration&> remove;  // its kind's way of ending it after a run

  // The registry fills these in.
  platform::Handle<LevelFunctions> scene;
  std::uint64_t serial = 0;  // tells it from every other registration
};

using RegistrationPtr = std::shared_ptr<const Registration>;

// What a snapshot replay wants done with a registration that a script is about to make.
enum class CatchAnswer : std::uint8_t { kContinue, kStop, kCallbackAndContinue, kCallbackAndStop };

}  // namespace game
