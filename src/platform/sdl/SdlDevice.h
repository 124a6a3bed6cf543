// The real device: a window, the graphics hardware, speakers, the pointer and the system.
#pragma once

#include <chrono>
#include <random>

#include "platform/BackgroundWork.h"
#include "platform/Device.h"
#include "platform/sdl/FramePacer.h"
#include "platform/sdl/Renderer.h"
#include "platform/sdl/SdlAudio.h"

namespace platform {

struct SdlOptions {
  std::string maker;
  std::string title;
  // To stand in for another device: a window of this fixed size is then the whole screen.
  std::optional<Size> screen;
  std::optional<int> dpi;
};

class SdlDevice : public Device, private Reviews {
 public:
  // Throws SdlError when there is no display or no OpenGL. The window appears with its first frame.
  explicit SdlDevice(const SdlOptions& options);

  // In a message box; it returns when the player has dismissed that.
  void ShowError(const std::string& message);

  const DeviceFacts& Facts() const override { return facts_; }
  double Milliseconds() const override;
  double Random() override;
  void WaitForFrame() override;
  std::vector<InputEvent> TakeEvents() override;
  std::vector<std::function<void()>> TakeCompletions() override;
  void Quit() override;
  void ReportFailure(const std::string& /*what*/) override {}
  void RunInBackground(std::function<void(std::stop_token)> work,
                       std::function<void()> done) override;
  void Fetch(const std::string& url, std::function<void(std::optional<std::string>)> done) override;

  Size DisplaySize() const override { return displaySize_; }
  bool WantsFrame() const override;
  void Show(DrawList drawing) override;
  std::shared_ptr<const Image> Snapshot(DrawList drawing) override;
  void Preload(std::vector<std::shared_ptr<const Image>> images) override;
  void Unload(const std::vector<std::shared_ptr<const Image>>& images) override;

  void SetCursor(Cursor cursor) override;
  void PlaceWindow(const Rect& place) override;
  void SetFullScreen(bool fullScreen) override;
  bool IsFullScreen() const override;
  bool EnterImmersiveDisplay() override { return false; }
  void SetIdleMode(IdleMode mode) override;
  void OpenLink(const std::string& url) override;
  void ShowFolder(const std::string& folder) override;
  Audio& Speakers() override { return audio_; }
  Reviews& Store() override { return *this; }

 private:
  // A desktop system has no store.
  void ReportLaunch(const std::string& /*androidId*/, const std::string& /*iosId*/) override {}
  bool IsSupported() const override { return false; }
  bool Request() override { return false; }

  void NoticeDisplayChange(const SDL_Event& event);
  void MatchMonitor();

  const std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
  SdlVideo video_;
  const bool windowIsScreen_;
  DeviceFacts facts_;
  SdlPtr<SDL_Window> window_;
  Renderer renderer_;
  SdlPtr<SDL_Cursor> hand_;
  SdlAudio audio_;
  FramePacer pacer_;
  std::mt19937_64 random_{std::random_device{}()};
  Size displaySize_;
  SDL_Rect windowed_{};  // the window's place before it went full screen
  bool placedByHand_ = false;
  bool resized_ = false;
  bool appeared_ = false;
  DrawList shown_;
  BackgroundWork background_;
};

}  // namespace platform
