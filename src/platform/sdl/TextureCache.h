// The textures of the images in use, with halved copies for small scales.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/display/OpacityMap.h"
#include "platform/sdl/Sdl.h"

namespace platform {

// A texture for premultiplied pixels, smoothly scaled.
SdlPtr<SDL_Texture> MakeTexture(SDL_Renderer* renderer, Size size, SDL_TextureAccess access);
SDL_BlendMode PremultipliedBlend();

class TextureCache {
 public:
  using ImagePtr = std::shared_ptr<const Image>;

  // Frames for which a texture that is not pinned outlasts its last use.
  static constexpr int kIdleFrames = 1200;

  explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}

  // Both count as a use of the image, and may change the render target.
  SDL_Texture* Get(const ImagePtr& image, int halvings);
  const OpacityMap& OpacityOf(const ImagePtr& image) { return *Use(image).opacity; }

  // A pinned image keeps its texture however long it goes unused.
  void Pin(const ImagePtr& image) { entries_[image].pinned = true; }
  bool AwaitsPixels(const ImagePtr& image) const;
  void Supply(const ImagePtr& image, const Pixels& pixels);
  void Drop(const ImagePtr& image) { entries_.erase(image); }

  // Frees the textures of images that are gone or long unused.
  void EndFrame();
  // For when the graphics hardware has lost them.
  void DropTextures();

 private:
  struct Entry {
    std::vector<SdlPtr<SDL_Texture>> halvings;
    std::optional<OpacityMap> opacity;
    int idleFrames = 0;
    bool pinned = false;
  };

  Entry& Use(const ImagePtr& image);
  SdlPtr<SDL_Texture> Halve(SDL_Texture* texture) const;

  SDL_Renderer* renderer_;
  std::map<std::weak_ptr<const Image>, Entry, std::owner_less<>> entries_;
};

}  // namespace platform
