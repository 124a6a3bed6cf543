// What each libFuzzer target defines. docs/fuzzing.md says how to run them.
#pragma once

#include <span>

#include "platform/storage/Bytes.h"

namespace fuzz {

using Input = std::span<const std::uint8_t>;

// A sound input, for the mutations to start from.
platform::Bytes Sample();

// Any exception that escapes is a finding, as is a crash, a hang or a leak.
void Try(Input input);

}  // namespace fuzz
