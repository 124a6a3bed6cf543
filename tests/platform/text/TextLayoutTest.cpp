/*
 * Lays out short texts with two real fonts and checks line breaks, glyph fallback, alignment and
 * the painted pixels. Most layout tests go through Set, and LinesOf turns character boxes back
 * into strings so that wrapping can be compared as text. The fonts must be installed under the
 * system font folder. Expected widths depend on them, while line heights follow from the fixed
 * ascent and descent.
 */
#include "platform/text/TextLayout.h"

#include <gmock/gmock.h>

#include <fstream>
#include <iterator>

#include "platform/packages/Package.h"
#include "platform/text/FontRegistry.h"
#include "platform/text/TextRaster.h"
#include "platform/text/Utf8.h"

namespace platform {
namespace {

using testing::ElementsAreArray;

constexpr double kSize = 20;

FontAsset ReadFont(std::string family, const std::string& path) {
  std::ifstream file("/usr/share/fonts/truetype/" + path, std::ios::binary);
  return {.family = std::move(family),
          .ascent = 1,
          .descent = 0.5,
          .file = std::make_shared<Bytes>(std::istreambuf_iterator<char>(file),
                                          std::istreambuf_iterator<char>())};
}

const FontRegistry& TestFonts() {
  static const FontRegistry fonts = [] {
    FontRegistry registry;
    registry.Register(ReadFont("Latin", "andika/Andika-Regular.ttf"));
    registry.Register(ReadFont("Eastern", "lxgw-wenkai/LXGWWenKai-Bold.ttf"));
    return registry;
  }();
  return fonts;
}

TextLayout Set(std::string_view text, double width, TextAlign align = TextAlign::kLeft,
               double leading = 0) {
  const TextFormat format{.font = "Latin", .size = kSize, .align = align, .leading = leading};
  return LayOutText(text, format, {0, 0, width, 0}, true, TestFonts());
}

std::vector<std::string> LinesOf(std::string_view text, double width) {
  const TextLayout layout = Set(text, width);
  const std::u32string characters = DecodeUtf8(text);
  std::vector<std::string> lines(layout.lines.size());
  for (size_t i = 0; i < characters.size(); ++i) {
    // Boxes are indexed by character, not by byte, and a character such as a line break may have
    // none.
    if (const auto box = layout.characterBoxes.at(i)) {
      // Dividing by the height gives the row because Set adds no leading here: y is 0, 30, 60 and
      // so on. With a leading of -8 the second row, at 22, would count as row 0.
      lines.at(static_cast<size_t>(box->y / box->height)) += EncodeUtf8(characters.substr(i, 1));
    }
  }
  return lines;
}

TEST(TextLayout, WrapsEachScriptByItsOwnRules) {
  const struct {
    const char* text;
    double width;
    std::vector<std::string> lines;
  } cases[] = {
      {"snow on the shed", 85, {"snow on ", "the shed"}},
      {"one\n\ntwo\rthree", 500, {"one", "", "two", "three"}},
      {"mmmmm", 52, {"mmm", "mm"}},
      {"下雪了，小猫", 65, {"下雪", "了，小", "猫"}},  // no line begins with a comma
      {"눈이 내리는 정원", 95, {"눈이 ", "내리는 ", "정원"}},
  };
  for (const auto& [text, width, lines] : cases) {
    EXPECT_THAT(LinesOf(text, width), ElementsAreArray(lines));
  }
}

TEST(TextLayout, TakesMissingGlyphsFromAnotherFont) {
  const TextLayout layout = Set("Việt Їжак 猫 ねこ 고양이", 1000);
  // Glyph 0 is the font's sign for a missing character.
  for (const PlacedGlyph& glyph : layout.lines.at(0).glyphs) EXPECT_NE(glyph.id, 0u);
  EXPECT_DOUBLE_EQ(layout.height, 1.5 * kSize);
}

TEST(TextLayout, AlignsAndSpacesLines) {
  const TextLayout centred = Set("snow  ", 200, TextAlign::kCenter);
  // The trailing spaces must not shift the centre.
  EXPECT_NEAR(centred.ink.Center().x, 100, 1);

  const TextLayout justified = Set("a cat on a wall sat", 150, TextAlign::kJustify, -8);
  ASSERT_EQ(justified.lines.size(), 2u);
  // Character 14 is the last letter of "wall", which ends the first line and so is stretched to
  // the edge. The last line stays unstretched.
  EXPECT_NEAR(justified.characterBoxes[14]->Right(), 150, 1e-6);
  EXPECT_LT(justified.lines[1].ink.Right(), 40);
  EXPECT_DOUBLE_EQ(justified.characterBoxes.back()->y, 1.5 * kSize - 8);
  // Leading counts between lines and not after the last: 2 * 30 - 8 = 52.
  EXPECT_DOUBLE_EQ(justified.height, 3 * kSize - 8);
}

TEST(TextRaster, PaintsExactlyWithinTheInkBounds) {
  constexpr double kDensity = 4;
  const TextLayout layout = Set("Ỡ jq 猫", 500);
  const Picture picture = RasteriseText(layout, {.size = kSize}, kDensity).at(0);
  const auto pixels = picture.image->Load();

  Rect inked;
  for (int i = 0; i < pixels->width * pixels->height; ++i) {
    if (pixels->rgba[i * 4 + 3] == 0) continue;
    const auto [row, column] = std::div(i, pixels->width);
    const Point pixel{1.0 * column, 1.0 * row};
    // A pixel covers a quarter of a unit at this density, so the tolerance of 0.5 below is two
    // pixels.
    const Point corner = picture.bounds.TopLeft() + pixel * (1 / kDensity);
    inked = inked.Union({corner.x, corner.y, 1 / kDensity, 1 / kDensity});
  }
  EXPECT_LT((inked.TopLeft() - layout.ink.TopLeft()).Length(), 0.5);
  EXPECT_LT((inked.BottomRight() - layout.ink.BottomRight()).Length(), 0.5);
}

TEST(TextRaster, StaysSharpThroughATweenWithFewRepaints) {
  int repaints = 0;
  double density = 0;
  for (int frame = 1; frame <= 60; ++frame) {
    const double scale = 3.0 * frame / 60;
    const double chosen = ChooseTextDensity(scale, density);
    // The scale grows sixtyfold, nearly six doublings, so eight changes, the first from zero
    // included, leave no room for one per frame.
    repaints += chosen != density;
    density = chosen;
    EXPECT_GT(density, scale);
  }
  EXPECT_LE(repaints, 8);
}

TEST(Utf8, ReplacesBrokenBytes) {
  // A truncated sequence gives one replacement mark, not one per byte. The literal is split
  // because the b would otherwise be read as part of the hex escape.
  EXPECT_EQ(DecodeUtf8("a\x80\xE7\x8C"
                       "b\xF0\x9F\x90\x88\xC3"),
            U"a\uFFFD\uFFFDb\U0001F408\uFFFD");
}

}  // namespace
}  // namespace platform
