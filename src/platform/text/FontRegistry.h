// The fonts that text can be set in, by family name.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Typeface;
struct FontAsset;

struct Font {
  std::string family;
  double ascent = 0;  // both as parts of the font size
  double descent = 0;
  std::shared_ptr<const Typeface> typeface;
};

class FontRegistry {
 public:
  // A family keeps its first font.
  void Register(const FontAsset& asset);
  // Grows with every new family, which may change how any text is set.
  int Count() const { return static_cast<int>(fonts_.size()); }

  // The first font stands in for an unknown family. Null while there is none at all.
  const Font* Find(std::string_view family) const;
  // `preferred` if it has the character or no other does; otherwise the first that has.
  const Font& Covering(char32_t character, const Font& preferred) const;

 private:
  std::shared_ptr<const Typeface> TypefaceOf(const FontAsset& asset) const;

  std::vector<Font> fonts_;
};

}  // namespace platform
