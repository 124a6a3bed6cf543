#include "platform/BackgroundWork.h"

#include <memory>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace platform {
namespace {

// Each job has a thread of its own, and the allocator would give threads heaps of their own, whose
// freed blocks only they reuse. After a few scenes' decoding those hold tens of megabytes. This has
// to be settled before the first thread starts, the driver's included.
#ifdef __GLIBC__
[[maybe_unused]] const int kOneHeap = mallopt(M_ARENA_MAX, 1);
#endif

}  // namespace

void BackgroundWork::Start(Work work, Completion done) {
  Job& job = jobs_.emplace_back(std::move(done));
  job.thread = std::jthread([&job, work = std::move(work)](const std::stop_token& stop) {
    try {
      work(stop);
    } catch (...) {
      job.failure = std::current_exception();
    }
    job.finished = true;
    job.finished.notify_one();
  });
}

void BackgroundWork::Fetch(const std::string& url, const HttpsOptions& options,
                           std::function<void(std::optional<std::string>)> done) {
  const auto body = std::make_shared<std::optional<std::string>>();
  Start([=](const std::stop_token& stop) { *body = HttpsGet(url, options, stop); },
        [body, done = std::move(done)] { done(std::move(*body)); });
}

void BackgroundWork::WaitForAll() {
  for (const Job& job : jobs_) job.finished.wait(false);
}

std::vector<BackgroundWork::Completion> BackgroundWork::TakeCompletions() {
  std::vector<Completion> completions;
  for (auto job = jobs_.begin(); job != jobs_.end();) {
    if (!job->finished) {
      ++job;
      continue;
    }
    if (job->failure) job->done = [failure = job->failure] { std::rethrow_exception(failure); };
    completions.push_back(std::move(job->done));
    job = jobs_.erase(job);
  }
  return completions;
}

}  // namespace platform
