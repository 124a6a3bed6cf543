// Draws draw lists with OpenGL, in a window or into memory.
#pragma once

#include "platform/display/Damage.h"
#include "platform/display/DrawList.h"
#include "platform/sdl/Sdl.h"
#include "platform/sdl/TextureCache.h"

namespace platform {

enum class Backdrop : std::uint8_t { kClear, kBlack };

class Renderer {
 public:
  // Throws SdlError when there is no OpenGL.
  explicit Renderer(SDL_Window* window);

  // Once a frame, whether it is drawn or not.
  void Advance();
  // Whether the last drawing would look better now, though it is the same.
  bool IsOutOfDate() const { return outOfDate_; }

  // The caller keeps the drawing until it has made the next one.
  void Present(const DrawList& drawing);
  Pixels Render(const DrawList& drawing, Backdrop backdrop);
  // Like Present, for timing: it shows nothing, and returns when the last pixel has been drawn.
  void Rehearse(const DrawList& drawing);
  // The same for every polygon as it is, over whatever is there: the yardstick for Rehearse.
  void RehearseAsItIs(const DrawList& drawing);

  Size OutputSize() const;
  void WaitForMonitor(bool wait);
  // For when the graphics hardware has lost them.
  void DropTextures();
  TextureCache& Textures() { return textures_; }

 private:
  // A texture to draw into, made again when another size is asked for.
  struct Sheet {
    SDL_Texture* For(SDL_Renderer* renderer, Size wanted);

    SdlPtr<SDL_Texture> texture;
    Size size;
  };

  void DrawFrame(const DrawList& drawing, SDL_Texture* target);
  Tiling Tile(const DrawList& drawing);
  void Paint(const Tiling::Coats& coats, SDL_Texture* target, Haste haste);
  void Draw(const DrawList& drawing, SDL_Texture* target, SDL_BlendMode blend, Haste haste);

  SdlPtr<SDL_Renderer> renderer_;
  TextureCache textures_;
  Damage damage_;
  Sheet lastFrame_;  // a window forgets what it showed
  bool lastFrameKept_ = false;
  bool outOfDate_ = false;
  Sheet rehearsal_;
};

}  // namespace platform
