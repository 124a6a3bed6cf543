/*
 * Keeps fonts in the order of registration, which decides both fallbacks: Find turns to the first
 * font of all, Covering to the first that has the character. What they return may point into
 * fonts_, so it must not be kept across a Register that adds a family.
 */
#include "platform/text/FontRegistry.h"

#include <algorithm>

#include "platform/packages/Package.h"
#include "platform/text/Typeface.h"

namespace platform {

void FontRegistry::Register(const FontAsset& asset) {
  if (std::ranges::find(fonts_, asset.family, &Font::family) != fonts_.end()) return;
  fonts_.push_back({asset.family, asset.ascent, asset.descent, TypefaceOf(asset)});
}

const Font* FontRegistry::Find(std::string_view family) const {
  const auto found = std::ranges::find(fonts_, family, &Font::family);
  if (found != fonts_.end()) return &*found;
  return fonts_.empty() ? nullptr : &fonts_.front();
}

const Font& FontRegistry::Covering(char32_t character, const Font& preferred) const {
  const auto covers = [character](const Font& font) { return font.typeface->Has(character); };
  if (covers(preferred)) return preferred;
  const auto found = std::ranges::find_if(fonts_, covers);
  return found != fonts_.end() ? *found : preferred;
}

std::shared_ptr<const Typeface> FontRegistry::TypefaceOf(const FontAsset& asset) const {
  for (const Font& font : fonts_) {
    // Families from one file share a Typeface. Files are compared by address, not by contents.
    if (font.typeface->File() == asset.file.get()) return font.typeface;
  }
  return std::make_shared<Typeface>(asset.file);
}

}  // namespace platform
