/*
 * Puts the game on a desktop through SDL, with one window, its renderer, input, pacing and
 * background work. The constructor reads the system's facts before it opens the window, which
 * takes its size from them. The window stays hidden until the first Show, and WantsFrame says yes
 * until then. TakeEvents translates input and also notices changes of the display, which update
 * displaySize_ or the textures and clear the size in shown_. Show compares shown_ with the next
 * drawing, so that an unchanged picture is not presented again.
 */
#include "platform/sdl/SdlDevice.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <thread>
#include <utility>

#include "platform/display/SnapshotImage.h"
#include "platform/lifetime/Failure.h"
#include "platform/net/Links.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SystemFacts.h"

namespace platform {
namespace {

using Duration = std::chrono::duration<double, std::milli>;

constexpr Size kSmallestWindow{320, 210};

// Left to itself SDL falls back on a driver that shows nothing, and the game would run unseen.
const char* VideoDrivers() {
  if (std::string_view(SDL_GetPlatform()) != "Linux") return "";
  // The order is the preference: under Wayland x11 still comes first.
  return std::getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11";
}

SdlPtr<SDL_Window> OpenWindow(const std::string& title, Size size) {
  // With both hints off, SDL makes no mouse events out of touches and no touches out of the mouse.
  // Otherwise Translate would report one press twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // The click that gives the window its focus also reaches the game as a click.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // On a dense display the window has more pixels than its size says, which is in points. So the
  // device asks the renderer for the size in pixels.
  constexpr auto kFlags =
      SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  SdlPtr<SDL_Window> window(SDL_CreateWindow(title.c_str(), 0, 0, size.width, size.height, kFlags));
  if (!window) throw SdlError("cannot open a window with OpenGL");
  SDL_SetWindowMinimumSize(window.get(), kSmallestWindow.width, kSmallestWindow.height);
  return window;
}

// An option that is given takes the place of what the system says. With a screen of 800 by 600,
// the facts report that size and the window is opened with it.
DeviceFacts FactsFor(const SdlOptions& options) {
  DeviceFacts facts = ReadSystemFacts(options.maker, options.title);
  facts.screen = options.screen.value_or(facts.screen);
  facts.dpi = options.dpi.value_or(facts.dpi);
  return facts;
}

// Rounds to the nearest, and halves away from zero: 2.5 gives 3, and -2.5 gives -3.
int Whole(double pixels) { return static_cast<int>(std::lround(pixels)); }

// Whether a window manager has put a frame round the window.
bool IsFramed(SDL_Window* window) {
  int top = 0;
  int left = 0;
  int bottom = 0;
  int right = 0;
  // Zero means success. A driver that cannot tell the borders counts as no frame, just as borders
  // that are all zero do.
  return SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) == 0 &&
         top + left + bottom + right > 0;
}

}  // namespace

// The members are set up in the order the class declares them, and they depend on it: SDL's video
// must run before FactsFor asks about the display, the window needs the facts, and the renderer
// needs the window. They are destroyed in reverse, background work first and the renderer before
// its window.
SdlDevice::SdlDevice(const SdlOptions& options)
    : video_(VideoDrivers(), SDL_HINT_DEFAULT),
      windowIsScreen_(options.screen.has_value()),
      facts_(FactsFor(options)),
      window_(OpenWindow(options.title, facts_.screen)),
      renderer_(window_.get()),
      hand_(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND)),
      displaySize_(renderer_.OutputSize()) {
  SDL_StopTextInput();  // no input method may swallow keys
  SetIdleMode(IdleMode::kNormal);
  if (windowIsScreen_) SDL_SetWindowResizable(window_.get(), SDL_FALSE);
  MatchMonitor();
}

void SdlDevice::ShowError(const std::string& message) {
  SDL_HideWindow(window_.get());
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, SDL_GetWindowTitle(window_.get()), message.c_str(),
                           nullptr);
}

double SdlDevice::Milliseconds() const {
  // The steady clock does not jump when somebody sets the system's time, so differences between
  // two calls can be relied on.
  return Duration(std::chrono::steady_clock::now() - start_).count();
}

// At least 0 and below 1, which is the distribution's default range.
double SdlDevice::Random() { return std::uniform_real_distribution<>()(random_); }

void SdlDevice::WaitForFrame() {
  // Comes before the pacer is asked, so that the time it hands to NextWait includes what this
  // took.
  RunGuarded([this] { renderer_.Advance(); });
  std::this_thread::sleep_for(Duration(pacer_.NextWait(Milliseconds())));
}

std::vector<InputEvent> SdlDevice::TakeEvents() {
  std::vector<InputEvent> events;
  for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
    // Comes first, so that Translate gets the new displaySize_ when this very event has changed
    // it.
    NoticeDisplayChange(event);
    Size points;
    SDL_GetWindowSize(window_.get(), &points.width, &points.height);
    if (const auto input = Translate(event, points, displaySize_)) events.push_back(*input);
  }
  // Several size changes in one call, as when an edge is dragged, become a single resize that
  // follows the other input.
  if (std::exchange(resized_, false)) events.push_back({InputEvent::Kind::kResize});
  return events;
}

// Window events and render resets reach the last line, even those without a branch of their own,
// such as an exposed window. Other events return early and leave shown_ alone.
void SdlDevice::NoticeDisplayChange(const SDL_Event& event) {
  if (event.type == SDL_RENDER_DEVICE_RESET || event.type == SDL_RENDER_TARGETS_RESET) {
    renderer_.DropTextures();
  } else if (event.type != SDL_WINDOWEVENT) {
    return;
  } else if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
    displaySize_ = renderer_.OutputSize();
    resized_ = true;
  } else if (event.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED) {
    MatchMonitor();
  }
  shown_.size = {};  // what the window showed may be gone
}

// Waiting for the monitor prevents tearing, but a slow one would slow the game down.
void SdlDevice::MatchMonitor() {
  SDL_DisplayMode mode{};
  SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_.get()), &mode);
  // A rate of one less will do, since SDL gives whole numbers and 59.94 Hz may come out as 59. An
  // unknown rate is 0 and turns the waiting off.
  renderer_.WaitForMonitor(mode.refresh_rate >= kFramesPerSecond - 1);
}

std::vector<std::function<void()>> SdlDevice::TakeCompletions() {
  return background_.TakeCompletions();
}

void SdlDevice::Quit() {
  // Goes through SDL's queue, so that it comes out of TakeEvents as kQuit, just as when the player
  // closes the window.
  SDL_Event event{.type = SDL_QUIT};
  SDL_PushEvent(&event);
}

void SdlDevice::RunInBackground(std::function<void(std::stop_token)> work,
                                std::function<void()> done) {
  background_.Start(std::move(work), std::move(done));
}

void SdlDevice::Fetch(const std::string& url,
                      std::function<void(std::optional<std::string>)> done) {
  background_.Fetch(url, {}, std::move(done));
}

bool SdlDevice::WantsFrame() const {
  // The flags alone would not do: the window is hidden until the first Show, which would then
  // never be asked for.
  return !appeared_ ||
         (SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) == 0;
}

void SdlDevice::Show(DrawList drawing) {
  if (!std::exchange(appeared_, true)) SDL_ShowWindow(window_.get());
  if (drawing == shown_ && !renderer_.IsOutOfDate()) return;
  shown_ = std::move(drawing);
  renderer_.Present(shown_);
}

// The image's callback holds a pointer to this device, so it must not be called once the device is
// gone.
std::shared_ptr<const Image> SdlDevice::Snapshot(DrawList drawing) {
  return std::make_shared<SnapshotImage>(std::move(drawing), [this](const DrawList& list) {
    return renderer_.Render(list, Backdrop::kClear);
  });
}

void SdlDevice::Preload(std::vector<std::shared_ptr<const Image>> images) {
  renderer_.Textures().Preload(images);
}

void SdlDevice::Unload(const std::vector<std::shared_ptr<const Image>>& images) {
  renderer_.Textures().Drop(images);
}

void SdlDevice::SetCursor(Cursor cursor) {
  SDL_ShowCursor(cursor == Cursor::kHidden ? SDL_DISABLE : SDL_ENABLE);
  // Without a hand cursor from the system, hand_ is null and the default cursor serves.
  SDL_Cursor* wanted = cursor == Cursor::kHand && hand_ ? hand_.get() : SDL_GetDefaultCursor();
  if (wanted != SDL_GetCursor()) SDL_SetCursor(wanted);
}

// The place is relative to the first display: if that starts at 1920, an x of 100 becomes 2020. A
// size of 200 by 100 is raised to 320 by 210.
void SdlDevice::PlaceWindow(const Rect& place) {
  SDL_Rect screen{};
  SDL_GetDisplayBounds(0, &screen);
  SDL_SetWindowSize(window_.get(), std::max(Whole(place.width), kSmallestWindow.width),
                    std::max(Whole(place.height), kSmallestWindow.height));
  SDL_SetWindowPosition(window_.get(), screen.x + Whole(place.x), screen.y + Whole(place.y));
  // Read at once, so that DisplaySize need not wait for the size event.
  displaySize_ = renderer_.OutputSize();
}

// Without a window manager nobody makes the window fill the screen, though SDL then says that it
// does, and the picture would be cut. So the window is first given the screen's place by hand, and
// its own place back afterwards.
void SdlDevice::SetFullScreen(bool fullScreen) {
  // A second call for full screen has to stop here, or it would overwrite windowed_ with the
  // screen's own place.
  if (windowIsScreen_ || fullScreen == IsFullScreen()) return;
  // Decided on the way in and remembered for the way out, because a window that fills the screen
  // has no frame to judge by.
  if (fullScreen) placedByHand_ = !IsFramed(window_.get());
  if (fullScreen && placedByHand_) {
    SDL_GetWindowPosition(window_.get(), &windowed_.x, &windowed_.y);
    SDL_GetWindowSize(window_.get(), &windowed_.w, &windowed_.h);
    SDL_Rect screen{};
    // The index is negative when SDL fails, and the first display then serves.
    SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(window_.get()), 0), &screen);
    SDL_SetWindowPosition(window_.get(), screen.x, screen.y);
    SDL_SetWindowSize(window_.get(), screen.w, screen.h);
  }
  SDL_SetWindowFullscreen(window_.get(), fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  if (!fullScreen && placedByHand_) {
    SDL_SetWindowSize(window_.get(), windowed_.w, windowed_.h);
    SDL_SetWindowPosition(window_.get(), windowed_.x, windowed_.y);
  }
}

bool SdlDevice::IsFullScreen() const {
  // SDL_WINDOW_FULLSCREEN_DESKTOP includes this bit, so the test finds the mode that SetFullScreen
  // uses.
  return (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN) != 0;
}

void SdlDevice::SetIdleMode(IdleMode mode) {
  if (mode == IdleMode::kKeepAwake) {
    SDL_DisableScreenSaver();
  } else {
    SDL_EnableScreenSaver();
  }
}

void SdlDevice::OpenLink(const std::string& url) {
  if (IsOutsideLink(url)) SDL_OpenURL(url.c_str());
}

void SdlDevice::ShowFolder(const std::string& folder) { SDL_OpenURL(FileUrl(folder).c_str()); }

}  // namespace platform
