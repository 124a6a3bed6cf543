/*
 * Shows that background work runs on another thread while its completion waits until the caller
 * takes and calls it.
 */
#include "platform/headless/HeadlessDevice.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(HeadlessDevice, BackgroundWorkCompletesInOrderOnTheCallerAndPassesFailuresOn) {
  HeadlessDevice device;
  std::thread::id worker;
  std::string log;
  device.RunInBackground([&](auto) { worker = std::this_thread::get_id(); }, [&] { log += "a"; });
  device.RunInBackground([](auto) { throw std::range_error("broken"); }, [&] { log += "b"; });
  const auto completions = device.TakeCompletions();
  ASSERT_EQ(completions.size(), 2U);
  EXPECT_NE(worker, std::this_thread::get_id());
  EXPECT_EQ(log, "");
  completions[0]();
  // The failure of the work comes out here, on the caller's thread, and in place of the callback,
  // so "b" is never logged.
  EXPECT_THROW(completions[1](), std::range_error);
  EXPECT_EQ(log, "a");
  EXPECT_TRUE(device.TakeCompletions().empty());
}

}  // namespace
}  // namespace platform
