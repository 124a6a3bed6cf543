// The event loop, and the short ways to reach it. There is one runtime at a time.
#pragma once

#include <memory>
#include <string>

#include "platform/display/Stage.h"
#include "platform/text/FontRegistry.h"
#include "platform/time/Timer.h"
#include "platform/time/Tween.h"

namespace platform {

class ClassSpace;
class Device;
class InputDispatcher;

class Runtime {
 public:
  explicit Runtime(Device& device);
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;
  // Frees the display tree without notifying it.
  ~Runtime();

  // Until the device reports that the program is to quit.
  void Run();
  // Waits for one display frame and does all its work. A handler that throws is reported to the
  // device, and the frame goes on.
  void RunFrame();
  bool HasQuit() const { return hasQuit_; }
  // Hands the display tree to the device, as it stands.
  void Draw();

  Device& GetDevice() const { return device_; }
  Stage& GetStage() const { return *stage_; }
  ClassSpace& GetClasses() const { return *classes_; }
  FontRegistry& GetFonts() { return fonts_; }
  Tweens& GetTweens() { return tweens_; }
  Timers& GetTimers() { return timers_; }
  double FrameMilliseconds() const { return milliseconds_; }

  // The names that frame scripts send.
  Signal<const std::string&> sentByFrameScript;

 private:
  void TakeInput();
  void MeasureStage();
  void AdvanceClips();
  void UpdateCursor();

  Device& device_;
  double milliseconds_;
  bool hasQuit_ = false;
  Tweens tweens_;
  Timers timers_;
  FontRegistry fonts_;
  std::unique_ptr<ClassSpace> classes_;
  Kept<Stage> stage_;
  std::unique_ptr<InputDispatcher> input_;
};

Runtime& TheRuntime();
inline Device& TheDevice() { return TheRuntime().GetDevice(); }
inline Stage& TheStage() { return TheRuntime().GetStage(); }
inline ClassSpace& Classes() { return TheRuntime().GetClasses(); }
inline FontRegistry& Fonts() { return TheRuntime().GetFonts(); }

// The clock, which stands still during a frame: in seconds, and in milliseconds.
inline double Now() { return TheRuntime().FrameMilliseconds() / 1000; }
inline double NowMilliseconds() { return TheRuntime().FrameMilliseconds(); }
// At least 0 and less than 1.
double Random();

inline Connection EveryFrame(Object& owner, Handler<> handler) {
  return TheStage().enterFrame.Connect(owner, std::move(handler));
}
inline Connection OnNextFrame(Object& owner, Handler<> handler) {
  return TheStage().enterFrame.ConnectOnce(owner, std::move(handler));
}

}  // namespace platform
