/*
 * Holds one reporter for the whole program and hands it the message of each failure that
 * ReportFailure receives.
 */
#include "platform/lifetime/Failure.h"

#include <utility>

namespace platform {
namespace {

std::function<void(const std::string&)> currentReporter;

}  // namespace

void SetFailureReporter(std::function<void(const std::string&)> reporter) {
  currentReporter = std::move(reporter);
}

void ReportFailure(const std::exception& failure) {
  // The bare throw passes on the exception being handled with its own type; outside a catch block
  // it would terminate.
  if (!currentReporter) throw;
  currentReporter(failure.what());
}

}  // namespace platform
