/*
 * Reads one font file through two libraries: HarfBuzz finds, shapes and measures glyphs, and
 * FreeType fills their outlines. Both use the file's bytes in place. HarfBuzz answers in units of
 * the design grid with y up; results leave here as parts of the font size with y down, while Paint
 * works in pixels.
 */
#include "platform/text/Typeface.h"

#include <ft2build.h>
#include <hb.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace platform {
namespace {

constexpr double kSubpixels = 64;      // FreeType's outlines are in 26.6 fixed point,
constexpr double kFixedOne = 0x10000;  // and its matrices in 16.16

// FreeType calls this with the covered stretches of row y. Sums stop at 255, so that overlapping
// glyphs do not wrap round to faint values.
void AddSpans(int y, int count, const FT_Span* spans, void* user) {
  auto& target = *static_cast<Coverage*>(user);
  for (const FT_Span* span = spans; span != spans + count; ++span) {
    std::uint8_t* value = &target.values[static_cast<size_t>(y) * target.width + span->x];
    for (int i = 0; i < span->len; ++i) value[i] = std::min(255, value[i] + span->coverage);
  }
}

}  // namespace

struct Typeface::Handles {
  // This also runs when the constructor of Typeface throws, with some handles still null, which
  // both calls put up with.
  ~Handles() {
    hb_font_destroy(shaper);
    FT_Done_FreeType(library);
  }

  FT_Library library = nullptr;
  FT_Face face = nullptr;  // owned by the library
  hb_font_t* shaper = nullptr;
  double unit = 0;  // one unit of the font's design grid
};

Typeface::Typeface(std::shared_ptr<const Bytes> file)
    : file_(std::move(file)), handles_(std::make_unique<Handles>()) {
  if (FT_Init_FreeType(&handles_->library) != 0 ||
      FT_New_Memory_Face(handles_->library, file_->data(), static_cast<FT_Long>(file_->size()), 0,
                         &handles_->face) != 0 ||
      !FT_IS_SCALABLE(handles_->face)) {
    throw std::runtime_error("not a font file");
  }
  // In a grid of 1000 units, an advance of 500 becomes 0.5 of the font size.
  handles_->unit = 1.0 / handles_->face->units_per_EM;

  // This mode makes no copy, so file_ has to outlive the shaper. It is declared before handles_
  // and therefore destroyed after it.
  hb_blob_t* blob = hb_blob_create(reinterpret_cast<const char*>(file_->data()), file_->size(),
                                   HB_MEMORY_MODE_READONLY, nullptr, nullptr);
  hb_face_t* face = hb_face_create(blob, 0);
  handles_->shaper = hb_font_create(face);
  // HarfBuzz counts references: the font keeps the face, and the face keeps the blob.
  hb_face_destroy(face);
  hb_blob_destroy(blob);
}

Typeface::~Typeface() = default;

bool Typeface::Has(char32_t character) const {
  hb_codepoint_t glyph = 0;
  return hb_font_get_nominal_glyph(handles_->shaper, character, &glyph);
}

std::vector<Typeface::Glyph> Typeface::Shape(std::u32string_view text) const {
  const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(),
                                                                          hb_buffer_destroy);
  const std::vector<std::uint32_t> codes(text.begin(), text.end());
  hb_buffer_add_utf32(buffer.get(), codes.data(), static_cast<int>(codes.size()), 0, -1);
  // Set before the guess, which fills in only what is still open, such as the script.
  hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
  hb_buffer_guess_segment_properties(buffer.get());
  // Without ligatures, a text that is typed out letter by letter never changes what it has shown.
  const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START,
                                 HB_FEATURE_GLOBAL_END};
  hb_shape(handles_->shaper, buffer.get(), &noLigatures, 1);

  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
  const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
  const double unit = handles_->unit;
  std::vector<Glyph> glyphs;
  glyphs.reserve(count);
  for (unsigned i = 0; i < count; ++i) {
    // The cluster is the index of the first character that the glyph shows, by which the
    // Typesetter finds its cell.
    glyphs.push_back({.id = infos[i].codepoint,
                      .character = static_cast<int>(infos[i].cluster),
                      .advance = places[i].x_advance * unit,
                      .offset = {places[i].x_offset * unit, -places[i].y_offset * unit}});
  }
  return glyphs;
}

Rect Typeface::InkBounds(std::uint32_t glyph) const {
  hb_glyph_extents_t box{};
  hb_font_get_glyph_extents(handles_->shaper, glyph, &box);
  const double unit = handles_->unit;
  // HarfBuzz gives the top edge and a negative height: 700 and -700 in a grid of 1000 become y
  // -0.7 and height 0.7.
  return {box.x_bearing * unit, -box.y_bearing * unit, box.width * unit, -box.height * unit};
}

void Typeface::Paint(std::uint32_t glyph, Point origin, double size, double weight,
                     Coverage& target) const {
  // The outline comes unhinted, in design units. It lives in the face's glyph slot, which the next
  // call overwrites, so calls on one Typeface must not overlap.
  if (FT_Load_Glyph(handles_->face, glyph, FT_LOAD_NO_SCALE) != 0) return;
  FT_Outline* outline = &handles_->face->glyph->outline;

  const FT_Fixed scale = std::lround(size * handles_->unit * kSubpixels * kFixedOne);
  const FT_Matrix upsideDown{scale, 0, 0, -scale};
  FT_Outline_Transform(outline, &upsideDown);
  // The weight is in pixels, so this has to follow the scaling.
  if (weight != 0) FT_Outline_Embolden(outline, std::lround(weight * kSubpixels));
  // An outline grows to one side only, so half of the growth is taken back.
  FT_Outline_Translate(outline, std::lround((origin.x - weight / 2) * kSubpixels),
                       std::lround((origin.y - weight / 2) * kSubpixels));

  FT_Raster_Params raster{};
  // Direct mode hands the spans to AddSpans instead of filling a bitmap. The clip box keeps them
  // inside `target`, which AddSpans does not check.
  raster.flags = FT_RASTER_FLAG_AA | FT_RASTER_FLAG_DIRECT | FT_RASTER_FLAG_CLIP;
  raster.gray_spans = AddSpans;
  raster.user = &target;
  raster.clip_box = {0, 0, target.width, target.height};
  FT_Outline_Render(handles_->library, outline, &raster);
}

}  // namespace platform
