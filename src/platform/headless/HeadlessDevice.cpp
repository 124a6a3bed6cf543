/*
 * Stands in for a device with a frame counter, a queue of injected events and a record of
 * requests. WaitForFrame moves the clock by one frame without sleeping, then waits for background
 * work, so results do not depend on how fast threads run. The renderer is made by StartedRenderer
 * when first needed and then kept; methods that can do without it test graphics_ instead.
 */
#include "platform/headless/HeadlessDevice.h"

#include <cmath>
#include <utility>

#include "platform/display/SnapshotImage.h"
#include "platform/net/Links.h"
#include "platform/sdl/Renderer.h"
#include "platform/sdl/SystemFacts.h"

#ifdef __SANITIZE_ADDRESS__
// Unloading the OpenGL driver would orphan what its globals point at, which looks like a leak.
extern "C" int dlclose(void* /*library*/) noexcept { return 0; }
#endif

namespace platform {
namespace {

SdlPtr<SDL_Window> UnseenWindow() {
  SdlPtr<SDL_Window> window(
      SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL));
  if (!window) throw SdlError("OpenGL is not available");
  return window;
}

}  // namespace

// The order of the members matters: the window needs the video system and the renderer needs the
// window, and they are destroyed in reverse.
struct HeadlessDevice::Graphics {
  SdlVideo video{"offscreen", SDL_HINT_OVERRIDE};
  SdlPtr<SDL_Window> window = UnseenWindow();
  Renderer renderer{window.get()};
};

// The speakers' clock reads frame_ through this object, so sounds last for game time, not real
// time.
HeadlessDevice::HeadlessDevice(HeadlessOptions options)
    : options_(std::move(options)),
      random_(options_.seed),
      audio_([this] { return Milliseconds(); }) {
  // Nobody reads SDL's events here, so Ctrl-C must not become one.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // The temporary folder is held in a member, so it lives as long as the device whose paths point
  // into it.
  const std::string home = options_.home.empty() ? temporaryHome_.emplace().Path() : options_.home;
  facts_ = {.version = options_.os + " headless",
            .language = options_.language,
            .screen = options_.size,
            .dpi = options_.dpi,
            .documentsFolder = home + "/Documents",
            .storageFolder = home + "/.local/share",
            .packagesFolder =
                options_.packagesFolder.empty() ? PackagesFolder() : options_.packagesFolder};
}

// Defined here because deleting graphics_ needs the complete Graphics, which the header only
// declares.
HeadlessDevice::~HeadlessDevice() = default;

void HeadlessDevice::Resize(Size size) {
  // The size changes before the event is queued, so whoever handles it already gets the new
  // DisplaySize.
  options_.size = size;
  Inject({InputEvent::Kind::kResize});
}

Pixels HeadlessDevice::Shot(const DrawList& drawing) {
  return StartedRenderer().Render(drawing, Backdrop::kBlack);
}

double HeadlessDevice::Milliseconds() const {
  // Worked out from the frame count each time, so rounding errors do not add up.
  return static_cast<double>(frame_) * 1000 / kFramesPerSecond;
}

// Not a standard distribution: those differ from one library to the next.
double HeadlessDevice::Random() { return std::ldexp(static_cast<double>(random_() >> 11), -53); }

void HeadlessDevice::AwaitBackgroundWork() {
  background_.WaitForAll();
  // Decoding can only be under way once there is a renderer, and waiting is no reason to start
  // one.
  if (graphics_) graphics_->renderer.Textures().AwaitDecoding();
}

void HeadlessDevice::WaitForFrame() {
  ++frame_;
  AwaitBackgroundWork();
  if (graphics_) graphics_->renderer.Advance();
}

// Leaves an empty queue behind, so each event is handed out once, and one injected during handling
// waits for the next call.
std::vector<InputEvent> HeadlessDevice::TakeEvents() { return std::exchange(events_, {}); }

std::vector<std::function<void()>> HeadlessDevice::TakeCompletions() {
  background_.WaitForAll();
  return background_.TakeCompletions();
}

void HeadlessDevice::RunInBackground(std::function<void(std::stop_token)> work,
                                     std::function<void()> done) {
  background_.Start(std::move(work), std::move(done));
}

void HeadlessDevice::Fetch(const std::string& url,
                           std::function<void(std::optional<std::string>)> done) {
  background_.Fetch(url, {.certificateFile = options_.certificateFile}, std::move(done));
}

void HeadlessDevice::Show(DrawList drawing) {
  // The order of the tests keeps OpenGL from starting when no frames are drawn. The same drawing
  // is rendered again only if the renderer is out of date.
  if (!options_.drawsFrames || (drawing == shown_ && !StartedRenderer().IsOutOfDate())) return;
  shown_ = std::move(drawing);
  StartedRenderer().Rehearse(shown_);
  ++record_.framesDrawn;
}

std::shared_ptr<const Image> HeadlessDevice::Snapshot(DrawList drawing) {
  // The callback holds this device, so it must not be called after the device is gone. Unlike
  // Shot, it renders over a clear backdrop.
  return std::make_shared<SnapshotImage>(std::move(drawing), [this](const DrawList& list) {
    return StartedRenderer().Render(list, Backdrop::kClear);
  });
}

void HeadlessDevice::Preload(std::vector<std::shared_ptr<const Image>> images) {
  if (options_.drawsFrames) StartedRenderer().Textures().Preload(images);
}

void HeadlessDevice::Unload(const std::vector<std::shared_ptr<const Image>>& images) {
  // With no renderer there are no textures to drop.
  if (graphics_) graphics_->renderer.Textures().Drop(images);
}

void HeadlessDevice::OpenLink(const std::string& url) {
  if (IsOutsideLink(url)) record_.links.push_back(url);
}

void HeadlessDevice::ReportLaunch(const std::string& /*androidId*/, const std::string& /*iosId*/) {
  record_.launchReported = true;
}

bool HeadlessDevice::Request() {
  // The request is counted even where there is no store and the answer is false.
  ++record_.reviewRequests;
  return IsSupported();
}

Renderer& HeadlessDevice::StartedRenderer() {
  // If starting fails with an exception, graphics_ stays empty and the next call tries again.
  if (!graphics_) graphics_ = std::make_unique<Graphics>();
  return graphics_->renderer;
}

}  // namespace platform
