// A device without a window, speakers or waiting. Its clock moves one frame at a time and its
// random numbers come from a seed, so a run is repeatable. OpenGL starts only when pixels are
// needed.
#pragma once

#include <random>

#include "platform/BackgroundWork.h"
#include "platform/Device.h"
#include "platform/headless/HeadlessAudio.h"
#include "platform/storage/Files.h"

namespace platform {

class Renderer;

struct HeadlessOptions {
  Size size{1284, 845};  // of the screen and of the display; placing the window changes neither
  int dpi = 96;
  std::string os = "LNX";  // "AND" and "IOS" have a store and an immersive display
  std::string language = "en";
  std::uint64_t seed = 1;
  std::string home;             // empty: a temporary folder
  std::string packagesFolder;   // empty: "packages" beside the program
  std::string certificateFile;  // for Fetch to trust
  bool drawsFrames = false;     // renders every changed frame, as a window would
};

class HeadlessDevice : public Device, private Reviews {
 public:
  // What the device was asked to do.
  struct Record {
    std::vector<std::string> failures;
    std::vector<std::string> links;
    std::vector<std::string> folders;
    int reviewRequests = 0;
    int framesDrawn = 0;
    bool launchReported = false;
    bool immersive = false;
    Rect windowPlace;
    Cursor cursor = Cursor::kArrow;
    IdleMode idleMode = IdleMode::kNormal;
  };

  explicit HeadlessDevice(HeadlessOptions options = {});
  ~HeadlessDevice() override;

  // For the next frame.
  void Inject(const InputEvent& event) { events_.push_back(event); }
  void Resize(Size size);
  // A hidden window wants no frames.
  void SetHidden(bool hidden) { hidden_ = hidden; }
  // The drawing as the screen would show it, through the renderer that players see.
  Pixels Shot(const DrawList& drawing);
  Renderer& StartedRenderer();
  // A frame does this first; a real device would go on without.
  void AwaitBackgroundWork();
  const Record& Recorded() const { return record_; }

  const DeviceFacts& Facts() const override { return facts_; }
  double Milliseconds() const override;
  double Random() override;
  void WaitForFrame() override;
  std::vector<InputEvent> TakeEvents() override;
  // Waits for all background work, so that it takes the same game time in every run.
  std::vector<std::function<void()>> TakeCompletions() override;
  void Quit() override { Inject({InputEvent::Kind::kQuit}); }
  void ReportFailure(const std::string& what) override { record_.failures.push_back(what); }
  void RunInBackground(std::function<void(std::stop_token)> work,
                       std::function<void()> done) override;
  void Fetch(const std::string& url, std::function<void(std::optional<std::string>)> done) override;

  Size DisplaySize() const override { return options_.size; }
  bool WantsFrame() const override { return options_.drawsFrames && !hidden_; }
  void Show(DrawList drawing) override;
  std::shared_ptr<const Image> Snapshot(DrawList drawing) override;
  void Preload(std::vector<std::shared_ptr<const Image>> images) override;
  void Unload(const std::vector<std::shared_ptr<const Image>>& images) override;

  void SetCursor(Cursor cursor) override { record_.cursor = cursor; }
  void PlaceWindow(const Rect& place) override { record_.windowPlace = place; }
  void SetFullScreen(bool fullScreen) override { fullScreen_ = fullScreen; }
  bool IsFullScreen() const override { return fullScreen_; }
  bool EnterImmersiveDisplay() override { return record_.immersive = IsHandheld(); }
  void SetIdleMode(IdleMode mode) override { record_.idleMode = mode; }
  void OpenLink(const std::string& url) override;
  void ShowFolder(const std::string& folder) override { record_.folders.push_back(folder); }
  HeadlessAudio& Speakers() override { return audio_; }
  Reviews& Store() override { return *this; }

 private:
  struct Graphics;

  void ReportLaunch(const std::string& androidId, const std::string& iosId) override;
  bool IsSupported() const override { return IsHandheld(); }
  bool Request() override;
  bool IsHandheld() const { return options_.os == "AND" || options_.os == "IOS"; }

  HeadlessOptions options_;
  std::optional<TemporaryFolder> temporaryHome_;
  DeviceFacts facts_;
  Record record_;
  std::int64_t frame_ = 0;
  bool fullScreen_ = false;
  bool hidden_ = false;
  std::mt19937_64 random_;
  std::vector<InputEvent> events_;
  HeadlessAudio audio_;
  std::unique_ptr<Graphics> graphics_;
  DrawList shown_;
  BackgroundWork background_;
};

}  // namespace platform
