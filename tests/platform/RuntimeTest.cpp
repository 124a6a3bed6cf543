/*
 * Makes a listener of every stage of a frame throw, to show in which order the stages run and that
 * one failure does not stop the next.
 */
#include "support/RuntimeTest.h"

#include "platform/timeline/Clip.h"
#include "platform/timeline/Symbol.h"

namespace platform {
namespace {

using support::RuntimeTest;

TEST_F(RuntimeTest, AFrameKeepsItsOrderAndGoesOnAfterEveryFailure) {
  const auto fail = [](const char* what) { return [what] { throw std::runtime_error(what); }; };
  // The listeners are connected in another order than they run, so the recorded order cannot come
  // from the order of connecting.
  stage.exitFrame.Connect(stage, fail("exit"));
  Animate(stage, 0).Then(fail("tween"));
  EveryFrame(stage, fail("first listener"));
  EveryFrame(stage, fail("second listener"));
  stage.Add<Clip>(std::make_shared<const Symbol>(Symbol{.frameCount = 2}))
      .SetFrameScript(2, fail("clip"));
  After(stage, 0, fail("timer"));
  device.RunInBackground([](std::stop_token) {}, fail("completion"));
  stage.exiting.Connect(stage, fail("input"));
  // Quitting before the run still lets one whole frame through.
  device.Quit();

  runtime.Run();
  EXPECT_THAT(device.Recorded().failures,
              testing::ElementsAre("input", "completion", "timer", "clip", "first listener",
                                   "second listener", "tween", "exit"));
  expectedFailures = 8;
}

}  // namespace
}  // namespace platform
