#include "platform/sdl/TextureCache.h"

namespace platform {

SDL_BlendMode PremultipliedBlend() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                    SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                    SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

SdlPtr<SDL_Texture> MakeTexture(SDL_Renderer* renderer, Size size, SDL_TextureAccess access) {
  SdlPtr<SDL_Texture> texture(
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, access, size.width, size.height));
  if (!texture) throw SdlError("cannot make a texture");
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  return texture;
}

TextureCache::Entry& TextureCache::Use(const ImagePtr& image) {
  Entry& entry = entries_[image];
  entry.idleFrames = 0;
  if (entry.halvings.empty()) Supply(image, *image->Load());
  return entry;
}

SDL_Texture* TextureCache::Get(const ImagePtr& image, int halvings) {
  Entry& entry = Use(image);
  while (std::ssize(entry.halvings) <= halvings) {
    entry.halvings.push_back(Halve(entry.halvings.back().get()));
  }
  return entry.halvings[halvings].get();
}

bool TextureCache::AwaitsPixels(const ImagePtr& image) const {
  const auto entry = entries_.find(image);
  return entry != entries_.end() && entry->second.halvings.empty();
}

void TextureCache::Supply(const ImagePtr& image, const Pixels& pixels) {
  if (!AwaitsPixels(image)) return;
  auto texture = MakeTexture(renderer_, {pixels.width, pixels.height}, SDL_TEXTUREACCESS_STATIC);
  SDL_UpdateTexture(texture.get(), nullptr, pixels.rgba.data(), pixels.width * 4);
  Entry& entry = entries_[image];
  entry.halvings.push_back(std::move(texture));
  entry.opacity.emplace(pixels);
}

void TextureCache::EndFrame() {
  for (auto& [image, entry] : entries_) entry.idleFrames += entry.pinned ? 0 : 1;
  std::erase_if(entries_, [](const auto& item) {
    return item.first.expired() || item.second.idleFrames > kIdleFrames;
  });
}

void TextureCache::DropTextures() {
  for (auto& [image, entry] : entries_) entry.halvings.clear();
}

// At half size the smooth scaling averages each four pixels, and nothing need be decoded again.
SdlPtr<SDL_Texture> TextureCache::Halve(SDL_Texture* texture) const {
  Size size;
  SDL_QueryTexture(texture, nullptr, nullptr, &size.width, &size.height);
  auto half = MakeTexture(renderer_, {(size.width + 1) / 2, (size.height + 1) / 2},
                          SDL_TEXTUREACCESS_TARGET);
  SDL_SetRenderTarget(renderer_, half.get());
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
  SDL_RenderCopy(renderer_, texture, nullptr, nullptr);
  return half;
}

}  // namespace platform
