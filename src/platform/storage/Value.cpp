/*
 * Reads a Value as whatever kind the caller wants, without failing: the accessors ask If for a
 * kind and fall back to 0 or a shared empty object. Lookups can therefore be chained, and
 * value["a"]["b"] is null when either member is missing.
 */
#include "platform/storage/Value.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform {
namespace {

template <class Kind>
const Kind& OrEmpty(const Kind* value) {
  // Static, because the reference returned has to outlive the call.
  static const Kind kEmpty;
  return value ? *value : kEmpty;
}

}  // namespace

bool Value::Flag() const { return If<List>() || If<Record>() || !Text().empty() || Number() != 0; }

double Value::Number() const {
  if (const bool* flag = If<bool>()) return *flag ? 1 : 0;
  const double* number = If<double>();
  return number && !std::isnan(*number) ? *number : 0;
}

int Value::Integer() const {
  using Limits = std::numeric_limits<int>;
  // Converting a double beyond the range of int is undefined, so it is clamped first: 1e12 gives
  // 2147483647. Number has already turned NaN into 0.
  return static_cast<int>(std::clamp<double>(Number(), Limits::min(), Limits::max()));
}

const std::string& Value::Text() const { return OrEmpty(If<std::string>()); }
const Value::List& Value::Items() const { return OrEmpty(If<List>()); }
const Value::Record& Value::Members() const { return OrEmpty(If<Record>()); }

const Value& Value::operator[](std::string_view name) const {
  const auto member = Members().find(name);
  return OrEmpty(member == Members().end() ? nullptr : &member->second);
}

bool Value::operator==(const Value& other) const { return data_ == other.data_; }

}  // namespace platform
