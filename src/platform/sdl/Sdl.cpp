#include "platform/sdl/Sdl.h"

#include <cstdint>
#include <string_view>

namespace platform {
namespace {

// With a broken OpenGL driver, Xlib ends the program in a page of protocol details before SDL can
// report the failure. Like SDL, this finds Xlib only at run time.
void SurviveXErrors() {
  using Handler = int (*)(void*, void*);
  static void* const xlib = SDL_LoadObject("libX11.so.6");
  if (void* setHandler = xlib ? SDL_LoadFunction(xlib, "XSetErrorHandler") : nullptr) {
    reinterpret_cast<Handler (*)(Handler)>(setHandler)([](void*, void*) { return 0; });
  }
}

}  // namespace

// Reading a pixel back is the one way that SDL offers.
void AwaitDrawing(SDL_Renderer* renderer) {
  const SDL_Rect corner{0, 0, 1, 1};
  std::uint32_t pixel = 0;
  SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
}

SdlVideo::SdlVideo(const char* drivers, SDL_HintPriority priority) {
  if (std::string_view(drivers).starts_with("x11")) SurviveXErrors();
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers, priority);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw SdlError("there is no display to open");
}

}  // namespace platform
