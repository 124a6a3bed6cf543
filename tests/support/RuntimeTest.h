// A fixture with a runtime on the headless device. A handler that fails, fails the test.
#pragma once

#include <gmock/gmock.h>

#include "platform/Runtime.h"
#include "platform/headless/HeadlessDevice.h"

namespace support {

class RuntimeTest : public testing::Test {
 protected:
  void TearDown() override {
    EXPECT_THAT(device.Recorded().failures, testing::SizeIs(expectedFailures));
  }

  void RunFrames(int count) {
    for (int i = 0; i < count; ++i) runtime.RunFrame();
  }
  void Send(platform::InputEvent::Kind kind, platform::Point position, int finger = 0) {
    device.Inject({kind, position, finger});
    RunFrames(1);
  }

  platform::HeadlessDevice device;
  platform::Runtime runtime{device};
  platform::Stage& stage = runtime.GetStage();
  std::size_t expectedFailures = 0;
};

}  // namespace support
