#include "game/scripting/Registration.h"

#include <array>

namespace game {

std::string_view ToString(HandlerType type) {
  constexpr std::array<std::string_view, 5> kNames = {
      "onClick", "onEvent", "onReachedEndOfAnimation", "onDragTo", "onSecondsPassed"};
  return kNames.at(static_cast<std::size_t>(type));
}

}  // namespace game
