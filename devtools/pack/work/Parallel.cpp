/*
 * Runs numbered jobs on the calling thread and on helper threads, all drawing the next index from
 * one atomic counter. Exceptions wait in a slot per index until the helpers have joined.
 */
#include "pack/work/Parallel.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>
#include <vector>

namespace pack {

void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& job) {
  std::atomic<std::size_t> next = 0;
  std::vector<std::exception_ptr> failures(count);
  const auto work = [&] {
    for (std::size_t index = next++; index < count; index = next++) {
      try {
        job(index);
      } catch (...) {
        failures[index] = std::current_exception();
      }
    }
  };
  {
    const std::size_t cores = std::max(1U, std::thread::hardware_concurrency());
    std::vector<std::jthread> others;
    // Counting from 1 leaves a share for the calling thread: 8 cores and 3 jobs give 2 helpers.
    for (std::size_t core = 1; core < std::min(cores, count); ++core) others.emplace_back(work);
    work();
  }
  // The lowest failed index wins, whichever job failed first in time.
  for (const std::exception_ptr& failure : failures) {
    if (failure) std::rethrow_exception(failure);
  }
}

}  // namespace pack
