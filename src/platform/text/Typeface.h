// One font file: which characters it has, how they are shaped and what their glyphs look like.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/display/Geometry.h"
#include "platform/storage/Bytes.h"

namespace platform {

// How much of each pixel is inked, from 0 to 255, row by row.
struct Coverage {
  int width = 0;
  int height = 0;
  Bytes values;
};

// All lengths are parts of the font size, and y points down.
class Typeface {
 public:
  struct Glyph {
    std::uint32_t id = 0;
    int character = 0;  // the first of those that it shows
    double advance = 0;
    Point offset;
  };

  // Throws if the bytes are no font.
  explicit Typeface(std::shared_ptr<const Bytes> file);
  ~Typeface();

  const Bytes* File() const { return file_.get(); }
  bool Has(char32_t character) const;
  std::vector<Glyph> Shape(std::u32string_view text) const;
  // Around the glyph's origin on the baseline; empty for a blank.
  Rect InkBounds(std::uint32_t glyph) const;
  // Adds the glyph to `target`, each stroke wider by `weight`. These three are in pixels.
  void Paint(std::uint32_t glyph, Point origin, double size, double weight, Coverage& target) const;

 private:
  struct Handles;

  std::shared_ptr<const Bytes> file_;
  std::unique_ptr<Handles> handles_;
};

}  // namespace platform
