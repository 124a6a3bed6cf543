/*
 * Draws lists of textured polygons through SDL's OpenGL renderers. A frame is cut into tiles and
 * compared with the one before: if few tiles changed, only those are repaired in a kept texture,
 * which is then copied to the target, and otherwise everything is painted straight onto the
 * target. Either way Paint lays down a ground without blending and then blends the rest over it,
 * and Draw fetches the textures and hands each batch to SDL. Present, Rehearse and Render differ
 * in where the result goes. DrawFrame depends on state from earlier frames, while Render leaves
 * the kept frame and its damage alone.
 */
#include "platform/sdl/Renderer.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "platform/display/Veils.h"

namespace platform {
namespace {

// Without graphics hardware, OpenGL ES 2 costs less a draw call than desktop OpenGL, and the driver
// holds on to less memory.
constexpr std::array<std::string_view, 2> kDrivers{"opengles2", "opengl"};

// Goes by preference first and by SDL's own order second. A driver that is listed but cannot make
// a renderer is passed over for the next.
SdlPtr<SDL_Renderer> OpenGlRenderer(SDL_Window* window) {
  // SDL looks at this hint while it creates a renderer, so it has to be set before.
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  for (const std::string_view wanted : kDrivers) {
    for (int index = 0; index < SDL_GetNumRenderDrivers(); ++index) {
      SDL_RendererInfo info;
      SDL_GetRenderDriverInfo(index, &info);
      if (info.name != wanted) continue;
      SdlPtr<SDL_Renderer> renderer(SDL_CreateRenderer(window, index, SDL_RENDERER_TARGETTEXTURE));
      if (renderer) return renderer;
    }
  }
  throw SdlError("OpenGL is not available");
}

// Cuts each polygon into a fan of triangles round its first corner, which suits convex ones.
// Corner counts of 4 and 3 give 0 1 2, 0 2 3 and then 4 5 6. The batch must have at least one
// vertex.
void DrawBatch(SDL_Renderer* renderer, SDL_Texture* texture, const DrawList::Batch& batch) {
  constexpr int kStride = sizeof(DrawList::Vertex);
  std::vector<int> indices;
  int corner = 0;
  for (const int count : batch.cornerCounts) {
    for (int i = 2; i < count; ++i)
      indices.insert(indices.end(), {corner, corner + i - 1, corner + i});
    corner += count;
  }
  const DrawList::Vertex& first = batch.vertices.front();
  // Position, colour and texture coordinates lie interleaved in one array, so each pointer starts
  // in the first vertex and steps by a whole one.
  SDL_RenderGeometryRaw(renderer, texture, &first.x, kStride,
                        reinterpret_cast<const SDL_Color*>(first.rgba), kStride, &first.u, kStride,
                        static_cast<int>(batch.vertices.size()), indices.data(),
                        static_cast<int>(indices.size()), sizeof(int));
}

}  // namespace

Renderer::Renderer(SDL_Window* window)
    : renderer_(OpenGlRenderer(window)), textures_(renderer_.get()) {}

// Once set, the flag stays until DrawFrame has used it, even if later calls find nothing new.
void Renderer::Advance() { outOfDate_ |= textures_.Advance(); }

void Renderer::Present(const DrawList& drawing) {
  DrawFrame(drawing, nullptr);
  SDL_RenderPresent(renderer_.get());
}

Pixels Renderer::Render(const DrawList& drawing, Backdrop backdrop) {
  const auto [width, height] = drawing.size;
  const auto target = MakeTexture(renderer_.get(), drawing.size, SDL_TEXTUREACCESS_TARGET);
  // On black, the drawing takes the same path as a frame, with every tile marked for painting. A
  // clear backdrop has to keep its transparency, so there each batch is blended as it is onto
  // transparent pixels.
  if (backdrop == Backdrop::kBlack) {
    const std::optional<DrawList> lifted = LiftVeils(drawing);
    const Tiling tiling = Tile(lifted ? *lifted : drawing);
    Paint(tiling.Paint(std::vector(tiling.Tiles().Count(), true)), target.get(), Haste::kWait);
  } else {
    SDL_SetRenderTarget(renderer_.get(), target.get());
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 0);
    SDL_RenderClear(renderer_.get());
    Draw(drawing, target.get(), PremultipliedBlend(), Haste::kWait);
  }
  Pixels pixels{width, height, Bytes(std::size_t{4} * width * height)};
  // Reads from the current target, which drawing has left set to `target`.
  if (SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, pixels.rgba.data(),
                           width * 4) != 0) {
    throw SdlError("cannot read back a drawing");
  }
  return pixels;
}

void Renderer::Rehearse(const DrawList& drawing) {
  // Uses and updates the same kept frame and damage as Present, so a rehearsal costs what a real
  // frame would.
  DrawFrame(drawing, rehearsal_.For(renderer_.get(), drawing.size));
  AwaitDrawing(renderer_.get());
}

void Renderer::RehearseAsItIs(const DrawList& drawing) {
  Draw(drawing, rehearsal_.For(renderer_.get(), drawing.size), PremultipliedBlend(), Haste::kWait);
  AwaitDrawing(renderer_.get());
}

Size Renderer::OutputSize() const {
  Size size;
  SDL_GetWindowSizeInPixels(SDL_RenderGetWindow(renderer_.get()), &size.width, &size.height);
  return size;
}

void Renderer::WaitForMonitor(bool wait) { SDL_RenderSetVSync(renderer_.get(), wait ? 1 : 0); }

void Renderer::DropTextures() {
  textures_.DropTextures();
  // This also resets the size. Otherwise For would find the size unchanged and return the texture
  // that is gone.
  lastFrame_ = {};
  lastFrameKept_ = false;
}

SDL_Texture* Renderer::Sheet::For(SDL_Renderer* renderer, Size wanted) {
  if (wanted != size) {
    texture = MakeTexture(renderer, wanted, SDL_TEXTUREACCESS_TARGET);
    size = wanted;
    // A copy of the sheet replaces what is below it, pixel for pixel, with nothing blended or
    // smoothed.
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeNearest);
  }
  return texture.get();
}

void Renderer::DrawFrame(const DrawList& drawing, SDL_Texture* target) {
  // Beyond this, repairing and then copying costs more than painting it all.
  constexpr double kMostToRepair = 0.45;
  // Beyond this, a drawing leaves too little of its frame for making a halving.
  constexpr double kMostWithTimeToSpare = 0.3;
  // The textures have changed though the drawing may not have, which comparing drawings cannot
  // show, so the comparison starts afresh.
  if (std::exchange(outOfDate_, false)) damage_ = {};
  const std::optional<DrawList> lifted = LiftVeils(drawing);
  const Tiling tiling = Tile(lifted ? *lifted : drawing);
  // Asked for every frame, even one that is then painted whole, so that the next is compared with
  // this one.
  const std::vector<bool> changed = damage_.ChangedTiles(tiling);
  const std::vector<bool> all(changed.size(), true);
  const auto changedCount = static_cast<double>(std::ranges::count(changed, true));
  const int tileCount = tiling.Tiles().Count();
  // True for a busy frame: the last one was painted whole, or over 30 of 100 tiles changed.
  // `lastFrameKept_` must still speak of the last frame here, so this comes before the branches
  // that set it.
  textures_.MakeAWantedHalving(!lastFrameKept_ || changedCount > kMostWithTimeToSpare * tileCount);
  // Of 100 tiles, 45 changed ones are still repaired, while 46 have the whole frame painted.
  if (changedCount > kMostToRepair * tileCount) {
    // This frame bypasses the kept texture, which is now behind, so the next repair has to paint
    // all of it.
    lastFrameKept_ = false;
    Paint(tiling.Paint(all), target, Haste::kStandIn);
    return;
  }
  SDL_Texture* kept = lastFrame_.For(renderer_.get(), drawing.size);
  // The exchange yields the old value: changed tiles suffice only if the texture holds the
  // previous frame.
  Paint(tiling.Paint(std::exchange(lastFrameKept_, true) ? changed : all), kept, Haste::kStandIn);
  SDL_SetRenderTarget(renderer_.get(), target);
  SDL_RenderCopy(renderer_.get(), kept, nullptr, nullptr);
}

Tiling Renderer::Tile(const DrawList& drawing) {
  std::vector<const OpacityMap*> maps;
  maps.reserve(drawing.batches.size());
  for (const DrawList::Batch& batch : drawing.batches) {
    // One entry for each batch, in the same order, and null for a batch without an image.
    maps.push_back(batch.image ? &textures_.OpacityOf(batch.image, batch.halvings) : nullptr);
  }
  return {drawing, maps};
}

void Renderer::Paint(const Tiling::Coats& coats, SDL_Texture* target, Haste haste) {
  // The ground overwrites what was there, so it has to go first, or it would wipe out the rest.
  Draw(coats.ground, target, SDL_BLENDMODE_NONE, haste);
  Draw(coats.rest, target, PremultipliedBlend(), haste);
}

void Renderer::Draw(const DrawList& drawing, SDL_Texture* target, SDL_BlendMode blend,
                    Haste haste) {
  // Textures come first, since making one may itself take drawing.
  std::vector<SDL_Texture*> textures;
  textures.reserve(drawing.batches.size());
  for (const DrawList::Batch& batch : drawing.batches) {
    textures.push_back(batch.image ? textures_.Get(batch.image, batch.halvings, haste) : nullptr);
  }
  SDL_SetRenderTarget(renderer_.get(), target);
  // This mode governs batches without a texture; those with one follow the mode of the texture.
  SDL_SetRenderDrawBlendMode(renderer_.get(), blend);
  for (std::size_t i = 0; i < textures.size(); ++i) {
    // Set at every use, since the same cached texture may serve the ground and then the blended
    // rest.
    if (textures[i]) SDL_SetTextureBlendMode(textures[i], blend);
    DrawBatch(renderer_.get(), textures[i], drawing.batches[i]);
  }
}

}  // namespace platform
