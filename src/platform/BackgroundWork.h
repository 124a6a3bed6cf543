// Work that is done apart from the game's handlers, and the completions that it leaves.
#pragma once

#include <atomic>
#include <exception>
#include <functional>
#include <list>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/net/Https.h"

namespace platform {

class BackgroundWork {
 public:
  using Work = std::function<void(std::stop_token)>;
  using Completion = std::function<void()>;

  void Start(Work work, Completion done);
  void Fetch(const std::string& url, const HttpsOptions& options,
             std::function<void(std::optional<std::string>)> done);
  void WaitForAll();
  // In the order in which the work was started.
  std::vector<Completion> TakeCompletions();

 private:
  struct Job {
    Completion done;
    std::exception_ptr failure;
    std::atomic<bool> finished = false;
    std::jthread thread;  // last, so that it is stopped and joined before the rest goes
  };

  std::list<Job> jobs_;
};

}  // namespace platform
