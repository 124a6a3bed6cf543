// What becomes of a handler that throws: it ends, the failure is reported, and the game goes on.
#pragma once

#include <exception>
#include <functional>
#include <string>

namespace platform {

// The runtime directs failures to its device. Without a reporter they are thrown on.
void SetFailureReporter(std::function<void(const std::string&)> reporter);
// To be called while the exception is being handled.
void ReportFailure(const std::exception& failure);

template <class F>
void RunGuarded(F&& handler) {
  try {
    handler();
  } catch (const std::exception& failure) {
    ReportFailure(failure);
  }
}

}  // namespace platform
