/*
 * Takes a command line apart by removing what each call recognises from the arguments that are
 * left. Options may be taken in any order, but before the operands, since an operand is simply
 * what then stands first. A last call to ExpectNoMore turns a leftover into an error. The typed
 * takers build on TakeValue: an absent option gives an empty result, and a malformed value throws.
 */
#include "platform/Arguments.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>
#include <stdexcept>

namespace platform {
namespace {

[[noreturn]] void Reject(std::string_view text, std::string_view problem) {
  throw std::invalid_argument(std::string(text) + " " + std::string(problem));
}

template <class Number>
Number Parse(std::string_view text, std::string_view problem) {
  Number number = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  // All of the text has to be used up: "12px" stops early and is refused, and so is an empty text.
  // The last test refuses "inf" and "nan", which from_chars accepts for a double.
  if (error != std::errc() || stop != end || !std::isfinite(number)) Reject(text, problem);
  return number;
}

int ParsePositive(std::string_view text) {
  const int number = ParseWhole(text);
  if (number <= 0) Reject(text, "is not above 0");
  return number;
}

}  // namespace

int ParseWhole(std::string_view text) { return Parse<int>(text, "is not a whole number"); }

double ParseNumber(std::string_view text) { return Parse<double>(text, "is not a number"); }

// Erases every repeat, so a flag that is given twice leaves nothing behind.
bool Arguments::TakeFlag(std::string_view option) { return std::erase(rest_, option) > 0; }

std::optional<std::string> Arguments::TakeValue(std::string_view option) {
  // Just the first occurrence is taken; a repeated option stays in the list and is left for
  // ExpectNoMore to refuse.
  const auto found = std::ranges::find(rest_, option);
  if (found == rest_.end()) return std::nullopt;
  if (found + 1 == rest_.end()) Reject(option, "needs a value");
  // The next argument is the value whatever it looks like, even when it begins with dashes.
  std::string value = found[1];
  rest_.erase(found, found + 2);
  return value;
}

std::optional<double> Arguments::TakeNumber(std::string_view option) {
  const auto value = TakeValue(option);
  return value ? std::optional(ParseNumber(*value)) : std::nullopt;
}

std::optional<int> Arguments::TakePositive(std::string_view option) {
  const auto value = TakeValue(option);
  return value ? std::optional(ParsePositive(*value)) : std::nullopt;
}

std::optional<Size> Arguments::TakeSize(std::string_view option) {
  const auto value = TakeValue(option);
  if (!value) return std::nullopt;
  const size_t cross = value->find('x');
  if (cross == value->npos) Reject(*value, "is not a size such as 1920x1080");
  // "1920x1080" is cut into 1920 and 1080. "1920x" throws, since an empty half is not a number.
  return Size{ParsePositive(value->substr(0, cross)), ParsePositive(value->substr(cross + 1))};
}

std::vector<std::string> Arguments::TakeList(std::string_view option) {
  std::vector<std::string> items;
  std::istringstream text(TakeValue(option).value_or(""));
  // "A,,B" keeps an empty item in the middle, while "A," gives only A. An absent option gives no
  // items.
  for (std::string item; std::getline(text, item, ',');) items.push_back(item);
  return items;
}

std::string Arguments::TakeOperand(std::string_view role) {
  if (rest_.empty()) Reject(role, "is missing; see --help");
  // An option still in front is one that nobody took. The list is not empty here, so this call
  // throws.
  if (rest_.front().starts_with("--")) ExpectNoMore();
  std::string operand = rest_.front();
  rest_.erase(rest_.begin());
  return operand;
}

void Arguments::ExpectNoMore() const {
  if (!rest_.empty()) Reject(rest_.front(), "is not understood; see --help");
}

}  // namespace platform
