/*
 * Breaks a text into lines and places its glyphs. A Typesetter splits the decoded text at line
 * breaks, shapes a paragraph into cells, one for a character, and cuts these into lines that fit.
 * AddLine then moves a pen over the cells and records glyphs, ink and character boxes in the one
 * TextLayout, whose height also tells where the next line begins.
 */
#include "platform/text/TextLayout.h"

#include <algorithm>
#include <limits>
#include <span>

#include "platform/text/FontRegistry.h"
#include "platform/text/LineBreaks.h"
#include "platform/text/Typeface.h"
#include "platform/text/Utf8.h"

namespace platform {
namespace {

// A box that was sized to its text must hold it in spite of rounding.
constexpr double kFitTolerance = 1e-6;
// Justifying never widens a gap by more than this part of the font size; the line stays short.
constexpr double kMaxStretch = 1.0;

// A character with the glyphs that begin at it. An accent that joined its letter has none.
struct Cell {
  char32_t character = 0;
  std::vector<PlacedGlyph> glyphs;  // placed from the cell's own origin
  double advance = 0;
  bool mayEndLine = false;

  bool IsSpace() const { return character == U' '; }
  bool Stretches() const { return IsSpace() || (mayEndLine && IsIdeographic(character)); }
};

using Cells = std::span<const Cell>;

double WidthOf(Cells cells) {
  double width = 0;
  for (const Cell& cell : cells) width += cell.advance;
  return width;
}

Cells WithoutTrailingSpaces(Cells cells) {
  while (!cells.empty() && cells.back().IsSpace()) cells = cells.first(cells.size() - 1);
  return cells;
}

// How many cells go on the next line. A word that is longer than a line is cut.
size_t CountFitting(Cells cells, double limit) {
  // With a limit of 50, cells 10 wide and a break allowed after the space, "abcd efgh" overflows
  // at the "e", where the width is 60, and 5 cells go on this line.
  size_t lastBreak = 0;
  double width = 0;
  for (size_t i = 0; i < cells.size(); ++i) {
    width += cells[i].advance;
    // Spaces may hang over the edge, as AddLine leaves trailing ones out of the width.
    const bool overflows = width > limit + kFitTolerance && !cells[i].IsSpace();
    // The first cell is taken however wide it is, or AddParagraph would never end. A cell without
    // advance, such as a joined accent, stays with the one before it.
    if (overflows && i > 0 && cells[i].advance > 0) return lastBreak > 0 ? lastBreak : i;
    if (cells[i].mayEndLine) lastBreak = i + 1;
  }
  return cells.size();
}

class Typesetter {
 public:
  Typesetter(const TextFormat& format, const Rect& box, bool wordWrap, const FontRegistry& fonts)
      : format_(format),
        box_(box),
        limit_(wordWrap ? box.width : std::numeric_limits<double>::infinity()),
        fonts_(fonts),
        font_(*fonts.Find(format.font)),
        lineHeight_((font_.ascent + font_.descent) * format.size) {}

  TextLayout Set(std::u32string_view text) && {
    for (;;) {
      const size_t end = text.find_first_of(U"\n\r");
      AddParagraph(text.substr(0, end));
      if (end == text.npos) return std::move(layout_);
      // The line break gets an empty entry, which keeps the boxes in step with the characters.
      layout_.characterBoxes.emplace_back();
      text.remove_prefix(end + 1);
    }
  }

 private:
  void AddParagraph(std::u32string_view paragraph) {
    const std::vector<Cell> cells = Shape(paragraph);
    Cells rest = cells;
    // An empty paragraph goes through once too, and leaves a line that has height but no glyphs.
    do {
      const size_t count = CountFitting(rest, limit_);
      AddLine(rest.first(count), count == rest.size());
      rest = rest.subspan(count);
    } while (!rest.empty());
  }

  std::vector<Cell> Shape(std::u32string_view paragraph) const {
    const std::vector<bool> breaks = FindLineBreaks(paragraph);
    std::vector<Cell> cells;
    cells.reserve(paragraph.size());
    for (size_t i = 0; i < paragraph.size(); ++i) {
      cells.push_back({.character = paragraph[i], .mayEndLine = breaks[i]});
    }
    for (size_t start = 0, end = 0; start < paragraph.size(); start = end) {
      // A run reaches as far as the same font covers the text. `end` begins at `start`, so the run
      // takes in at least that character.
      const Font& font = fonts_.Covering(paragraph[start], font_);
      while (end < paragraph.size() && &fonts_.Covering(paragraph[end], font_) == &font) ++end;
      ShapeRun(paragraph.substr(start, end - start), font, std::span(cells).subspan(start));
    }
    return cells;
  }

  void ShapeRun(std::u32string_view run, const Font& font, std::span<Cell> cells) const {
    for (const Typeface::Glyph& glyph : font.typeface->Shape(run)) {
      // `character` counts from the start of the run, as `cells` does. When several glyphs fall on
      // one cell, the next stands where the advance so far ends.
      Cell& cell = cells[glyph.character];
      const Point origin = Point{cell.advance, 0} + glyph.offset * format_.size;
      cell.glyphs.push_back({font.typeface, glyph.id, origin});
      cell.advance += glyph.advance * format_.size;
    }
  }

  void AddLine(Cells cells, bool endsParagraph) {
    const Cells visible = WithoutTrailingSpaces(cells);
    const double width = WidthOf(visible);
    const double room = std::max(0.0, box_.width - width);
    const double stretch = endsParagraph ? 0 : StretchFor(visible, room);
    const double top = layout_.lines.empty() ? 0 : layout_.height + format_.leading;

    TextLine line;
    Point pen{box_.x + (format_.align == TextAlign::kCenter ? room / 2 : 0), box_.y + top};
    // Trailing spaces are walked as well, since they need their character boxes.
    for (const Cell& cell : cells) {
      Place(cell, pen + Point{0, font_.ascent * format_.size}, line);
      const double advance = cell.advance + (cell.Stretches() ? stretch : 0);
      layout_.characterBoxes.emplace_back(Rect{pen.x, pen.y, advance, lineHeight_});
      pen.x += advance;
    }
    layout_.width = std::max(layout_.width, width);
    layout_.height = top + lineHeight_;
    layout_.ink = layout_.ink.Union(line.ink);
    layout_.lines.push_back(std::move(line));
  }

  // What each gap of a wrapped line gains.
  double StretchFor(Cells line, double room) const {
    if (format_.align != TextAlign::kJustify || line.empty()) return 0;
    // The last cell is left out, for a gap after it would move nothing.
    const auto gaps = std::ranges::count_if(line.first(line.size() - 1), &Cell::Stretches);
    const double stretch = gaps > 0 ? room / static_cast<double>(gaps) : 0;
    // At size 20, a room of 30 over three gaps gives 10 each; over one gap it would be 30, more
    // than the 20 allowed, so the line stays as it is.
    return stretch <= kMaxStretch * format_.size ? stretch : 0;
  }

  void Place(const Cell& cell, Point origin, TextLine& line) const {
    for (PlacedGlyph glyph : cell.glyphs) {
      glyph.origin = glyph.origin + origin;
      const Matrix place = Matrix::Compose(glyph.origin, format_.size, format_.size, 0);
      const Rect ink = place.Apply(glyph.typeface->InkBounds(glyph.id));
      // Blanks are dropped here, so a line of spaces ends up without glyphs and gets no picture.
      if (ink.IsEmpty()) continue;
      line.ink = line.ink.Union(ink);
      line.glyphs.push_back(std::move(glyph));
    }
  }

  // Members are initialised in this order, and lineHeight_ reads font_.
  const TextFormat& format_;
  const Rect box_;
  const double limit_;
  const FontRegistry& fonts_;
  const Font& font_;
  const double lineHeight_;
  TextLayout layout_;
};

}  // namespace

TextLayout LayOutText(std::string_view text, const TextFormat& format, const Rect& box,
                      bool wordWrap, const FontRegistry& fonts) {
  // Typesetter needs a font to measure with. Without one there are no lines and no character
  // boxes, even if the text is not empty.
  if (fonts.Count() == 0) return {};
  return Typesetter(format, box, wordWrap, fonts).Set(DecodeUtf8(text));
}

}  // namespace platform
