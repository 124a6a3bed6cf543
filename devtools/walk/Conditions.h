// The conditions of the walk language, such as "garden 2" or "not popup".
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "walk/Playthrough.h"

namespace walk {

using Words = std::span<const std::string>;

// Up to a word that begins with '#'.
std::vector<std::string> SplitWords(std::string_view line);
// "true", "false", "null", a number, or else a text.
platform::Value ParseValue(const std::string& word);

// Throws a Failure at a condition that does not exist.
bool Holds(Playthrough& game, Words condition);
inline bool Holds(Playthrough& game, std::string_view condition) {
  return Holds(game, Words(SplitWords(condition)));
}

}  // namespace walk
