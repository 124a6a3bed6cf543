// Ownership of SDL's objects, and its failures as exceptions.
#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace platform {

// The message is one line that a player can read.
class SdlError : public std::runtime_error {
 public:
  explicit SdlError(const std::string& what)
      : std::runtime_error(what + " (" + SDL_GetError() + ")") {}
};

struct SdlDeleter {
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
  void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
  void operator()(SDL_Cursor* cursor) const { SDL_FreeCursor(cursor); }
};

template <class Object>
using SdlPtr = std::unique_ptr<Object, SdlDeleter>;

// Returns when what has been drawn into the current target is done.
void AwaitDrawing(SDL_Renderer* renderer);

// Keeps SDL's video running on one of the drivers, which are separated by commas.
class SdlVideo {
 public:
  SdlVideo(const char* drivers, SDL_HintPriority priority);
  ~SdlVideo() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
  SdlVideo(const SdlVideo&) = delete;
  SdlVideo& operator=(const SdlVideo&) = delete;
};

}  // namespace platform
