// Spreading work over all cores.
#pragma once

#include <cstddef>
#include <functional>

namespace pack {

// Calls `job` with 0 to count - 1. The first exception is thrown again when all have ended.
void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& job);

}  // namespace pack
