// Draws draw lists with OpenGL, in a window or into memory.
#pragma once

#include "platform/display/DrawList.h"
#include "platform/sdl/Sdl.h"
#include "platform/sdl/TextureCache.h"

namespace platform {

enum class Backdrop : std::uint8_t { kNone, kBlack };

class Renderer {
 public:
  // Throws SdlError when there is no OpenGL.
  explicit Renderer(SDL_Window* window);

  void Present(const DrawList& drawing);
  Pixels Render(const DrawList& drawing, Backdrop backdrop);
  // Like Present, for timing: it shows nothing, and returns when the last pixel has been drawn.
  void Rehearse(const DrawList& drawing);

  Size OutputSize() const;
  void WaitForMonitor(bool wait);
  TextureCache& Textures() { return textures_; }

 private:
  void Draw(const DrawList& drawing, SDL_Texture* target, Backdrop backdrop);

  SdlPtr<SDL_Renderer> renderer_;
  TextureCache textures_;
  SdlPtr<SDL_Texture> rehearsalTarget_;
  Size rehearsalSize_;
};

}  // namespace platform
