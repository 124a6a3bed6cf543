// The contents of a file or a message.
#pragma once

#include <cstdint>
#include <vector>

namespace platform {

using Bytes = std::vector<std::uint8_t>;

}  // namespace platform
