/*
 * Turns handler types into their names and back by way of one array.
 */
#include "game/scripting/Registration.h"

#include <algorithm>
#include <array>

namespace game {
namespace {

// Indexed by the enum's value, so the order must be that of HandlerType: kOnDragTo is 3 and gives
// "onDragTo".
constexpr std::array<std::string_view, 5> kNames = {"onClick", "onEvent", "onReachedEndOfAnimation",
                                                    "onDragTo", "onSecondsPassed"};

}  // namespace

std::string_view ToString(HandlerType type) { return kNames.at(static_cast<std::size_t>(type)); }

std::optional<HandlerType> ToHandlerType(std::string_view name) {
  const auto found = std::ranges::find(kNames, name);
  if (found == kNames.end()) return std::nullopt;
  return static_cast<HandlerType>(found - kNames.begin());
}

}  // namespace game
