// Everything that the runtime needs from the machine. SdlDevice is the real one; HeadlessDevice
// plays the same part on a virtual clock. All of it is for the main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include "platform/audio/Audio.h"
#include "platform/display/DrawList.h"
#include "platform/input/InputEvent.h"

namespace platform {

inline constexpr int kFramesPerSecond = 60;

struct DeviceFacts {
  std::string version;   // begins with the system's code: "AND", "IOS", "WIN", "MAC" or "LNX"
  std::string language;  // two letters, or "zh-CN" or "zh-TW"; empty when unknown
  Size screen;           // in pixels
  int dpi = 0;
  // Folders end without a slash.
  std::string documentsFolder;
  std::string storageFolder;   // private to the application; may not exist yet
  std::string packagesFolder;  // the content packages and the settings
};

enum class Cursor : std::uint8_t { kArrow, kHand, kHidden };
enum class IdleMode : std::uint8_t { kNormal, kKeepAwake };

// The store's review service.
class Reviews {
 public:
  virtual ~Reviews() = default;
  // The service never prompts by itself.
  virtual void ReportLaunch(const std::string& androidId, const std::string& iosId) = 0;
  virtual bool IsSupported() const = 0;
  virtual bool Request() = 0;
};

class Device {
 public:
  virtual ~Device() = default;

  virtual const DeviceFacts& Facts() const = 0;
  // Since the device was made.
  virtual double Milliseconds() const = 0;
  // At least 0 and less than 1.
  virtual double Random() = 0;

  // A frame is: WaitForFrame, TakeEvents, TakeCompletions, the game's work, Show.
  virtual void WaitForFrame() = 0;
  virtual std::vector<InputEvent> TakeEvents() = 0;
  // The `done` of each piece of background work that has finished, for the caller to run.
  virtual std::vector<std::function<void()>> TakeCompletions() = 0;
  // Makes a kQuit event.
  virtual void Quit() = 0;
  // A handler threw. Players see nothing; tests fail.
  virtual void ReportFailure(const std::string& what) = 0;

  // `work` runs on another thread and gives up when asked to stop. If it throws, its completion
  // throws that in place of running `done`.
  virtual void RunInBackground(std::function<void(std::stop_token)> work,
                               std::function<void()> done) = 0;
  // An HTTPS GET in the background; `done` gets nothing on any failure.
  virtual void Fetch(const std::string& url,
                     std::function<void(std::optional<std::string>)> done) = 0;

  // The drawing area, in pixels.
  virtual Size DisplaySize() const = 0;
  // False while nobody would see a frame; the caller then need not make one.
  virtual bool WantsFrame() const = 0;
  // Shows a drawing over black. One that equals the last is not drawn again.
  virtual void Show(DrawList drawing) = 0;
  // A drawing over nothing, as an image. It is rendered when its pixels are first needed.
  virtual std::shared_ptr<const Image> Snapshot(DrawList drawing) = 0;
  // Decodes images in the background, so that their first appearance does not stall a frame, and
  // keeps them until Unload. Other images are let go when they have not been drawn for a while.
  virtual void Preload(std::vector<std::shared_ptr<const Image>> images) = 0;
  virtual void Unload(const std::vector<std::shared_ptr<const Image>>& images) = 0;

  virtual void SetCursor(Cursor cursor) = 0;
  // In the screen's pixels. This and the next make a kResize event when the size changes.
  virtual void PlaceWindow(const Rect& place) = 0;
  virtual void SetFullScreen(bool fullScreen) = 0;
  virtual bool IsFullScreen() const = 0;
  // Hides the system's bars and draws into the cut-out; false where there is no such thing.
  virtual bool EnterImmersiveDisplay() = 0;
  virtual void SetIdleMode(IdleMode mode) = 0;

  // Opens an http, https or mailto link in the player's own program for it.
  virtual void OpenLink(const std::string& url) = 0;
  // Opens a folder in the system's file browser.
  virtual void ShowFolder(const std::string& folder) = 0;
  virtual Audio& Speakers() = 0;
  virtual Reviews& Store() = 0;
};

}  // namespace platform
