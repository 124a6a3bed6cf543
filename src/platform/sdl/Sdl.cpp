#include "platform/sdl/Sdl.h"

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

SdlVideo::SdlVideo(const char* drivers, SDL_HintPriority priority) {
  if (std::string_view(drivers).starts_with("x11")) SurviveXErrors();
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers, priority);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw SdlError("there is no display to open");
}

}  // namespace platform
