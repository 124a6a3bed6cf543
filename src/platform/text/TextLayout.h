// Sets a text in lines: which glyph stands where.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/text/TextFormat.h"

namespace platform {

class FontRegistry;
class Typeface;

struct PlacedGlyph {
  std::shared_ptr<const Typeface> typeface;
  std::uint32_t id = 0;
  Point origin;  // on the baseline
};

struct TextLine {
  std::vector<PlacedGlyph> glyphs;
  Rect ink;  // the tight bounds of its letters
};

struct TextLayout {
  std::vector<TextLine> lines;
  std::vector<std::optional<Rect>> characterBoxes;  // a line break has none
  double width = 0;                                 // of the longest line
  double height = 0;
  Rect ink;
};

// `box` gives the top left corner and the width to align and wrap in; its height is not used.
// "\n" and "\r" each end a line.
TextLayout LayOutText(std::string_view text, const TextFormat& format, const Rect& box,
                      bool wordWrap, const FontRegistry& fonts);

}  // namespace platform
