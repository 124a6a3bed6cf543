/*
 * Keeps a text with its format and box, and turns them into pictures when something asks for them.
 * A setter that changes something calls Reflow, which drops the layout and, for a field that sizes
 * itself, fits the box at once. Layout() rebuilds a dropped layout and marks the pictures out of
 * date. DrawContent repaints them then, or when the scale has left the range that their density
 * serves.
 */
#include "platform/text/TextField.h"

#include <cmath>

#include "platform/Runtime.h"
#include "platform/display/Canvas.h"
#include "platform/text/FontRegistry.h"
#include "platform/text/TextRaster.h"

namespace platform {
namespace {

// What one step of thickness adds to a stroke, as a part of the font size.
constexpr double kWeightPerThickness = 0.025 / 200;

}  // namespace

TextField::TextField(const TextBlock& block)
    : text_(block.text),
      format_{block.font, block.size, block.color, block.align, block.leading},
      box_{0, 0, block.width, block.height},
      wordWrap_(block.wordWrap) {}

void TextField::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  Reflow();
}

void TextField::SetFormat(TextFormat format) {
  if (format == format_) return;
  format_ = std::move(format);
  Reflow();
}

void TextField::SetBoxWidth(double width) {
  box_.width = width;
  Reflow();
}

void TextField::SetBoxHeight(double height) {
  box_.height = height;
  Reflow();
}

void TextField::SetWordWrap(bool wordWrap) {
  wordWrap_ = wordWrap;
  Reflow();
}

void TextField::SetAutoSize(AutoSize autoSize) {
  autoSize_ = autoSize;
  Reflow();
}

void TextField::SetThickness(double thickness) {
  thickness_ = thickness;
  Reflow();
}

void TextField::SetHalo(std::optional<Halo> halo) {
  halo_ = halo;
  Reflow();
}

double TextField::Baseline() const {
  const Font* font = Fonts().Find(format_.font);
  return kGutter + (font ? font->ascent * format_.size : 0);
}

Rect TextField::ContentBounds(const Matrix& transform) const { return transform.Apply(box_); }

void TextField::DrawContent(Canvas& canvas, const Paint& paint) const {
  // Layout() has to come first, since it may set density_ to 0, which the test below reads.
  const TextLayout& layout = Layout();
  const Matrix& matrix = paint.matrix;
  const double scale = std::max(std::hypot(matrix.a, matrix.b), std::hypot(matrix.c, matrix.d));
  if (const double density = ChooseTextDensity(scale, density_); density != density_) {
    // Thickness 200 at size 40 widens the strokes by 1 unit.
    const double weight = thickness_ * kWeightPerThickness * format_.size;
    pictures_ = RasteriseText(layout, {format_.size, format_.color, weight, halo_}, density);
    density_ = density;
  }
  for (const Picture& picture : pictures_) canvas.Draw(picture, paint);
}

const TextLayout& TextField::Layout() const {
  const FontRegistry& fonts = Fonts();
  // A font registered since the last layout may cover characters that had to be set in another.
  if (!layout_ || fontCount_ != fonts.Count()) {
    layout_ = LayOutText(text_, format_, box_.Inflated(-kGutter), wordWrap_, fonts);
    fontCount_ = fonts.Count();
    density_ = 0;
  }
  return *layout_;
}

void TextField::Reflow() {
  layout_.reset();
  if (autoSize_ == AutoSize::kNone) return;

  box_.height = TextHeight() + 2 * kGutter;
  if (wordWrap_) return;
  const double width = TextWidth() + 2 * kGutter;
  // The left edge takes half of the change: a box that shrinks from 100 to 60 moves by 20 at scale
  // 1, and its middle stays in place.
  if (autoSize_ == AutoSize::kCenter) SetX(X() + (box_.width - width) / 2 * ScaleX());
  box_.width = width;
  // Measuring has just laid the text out in the old width, and alignment depends on the width.
  layout_.reset();
}

}  // namespace platform
