/*
 * Paints laid-out lines into images at a chosen density. RasteriseText makes a LineImage for a
 * line that has glyphs, which at first settles only its size and place. Load does the painting:
 * the glyphs go into a Coverage, which is blurred if need be and then coloured. ChooseTextDensity
 * tells whether pictures made earlier may stay in use.
 */
#include "platform/text/TextRaster.h"

#include <algorithm>
#include <cmath>

#include "platform/text/Typeface.h"

namespace platform {
namespace {

// Pixels of a picture per pixel of the screen.
constexpr double kLeastOversampling = 1.3;
constexpr double kBestOversampling = 1.75;
constexpr double kMostOversampling = 2;

constexpr double kLeastDensity = 1;
constexpr double kLongestSide = 4000;  // pixels; every graphics card takes this
constexpr int kClearBorder = 2;        // pixels, so that smoothing fades the edges out

// Averages every value with those within `radius` along its row, and turns rows into columns.
Coverage BlurAndTranspose(const Coverage& source, int radius) {
  Coverage result{source.height, source.width, Bytes(source.values.size())};
  for (size_t y = 0; y < static_cast<size_t>(source.height); ++y) {
    const auto at = [&](int x) {
      return x >= 0 && x < source.width ? source.values[y * source.width + x] : 0;
    };
    // The sum slides along the row, adding the value that enters the window and dropping the one
    // that leaves. It starts at -radius so that it is complete at 0. With radius 1, the row 0 0 90
    // 0 0 becomes 0 30 30 30 0.
    int sum = 0;
    for (int x = -radius; x < source.width; ++x) {
      sum += at(x + radius) - at(x - radius - 1);
      if (x >= 0) result.values[x * source.height + y] = sum / (2 * radius + 1);
    }
  }
  return result;
}

Pixels Colour(const Coverage& coverage, Rgb color, double strength) {
  const unsigned channels[] = {color >> 16 & 0xFF, color >> 8 & 0xFF, color & 0xFF, 0xFF};
  Pixels pixels{coverage.width, coverage.height, Bytes(coverage.values.size() * 4)};
  auto out = pixels.rgba.begin();
  for (const std::uint8_t value : coverage.values) {
    const auto alpha = static_cast<unsigned>(std::min(255.0, value * strength));
    // The colours are multiplied by alpha, and the fourth channel, 255, turns into alpha itself.
    for (const unsigned channel : channels) *out++ = channel * alpha / 255;
  }
  return pixels;
}

// The letters of one line, or their halo.
class LineImage : public Image {
 public:
  LineImage(const TextLine& line, const TextPaint& paint, const Halo& look, double density)
      : glyphs_(line.glyphs), paint_(paint), look_(look) {
    // Wider strokes and blur reach beyond the ink; a negative weight does not shrink the area.
    const Rect ink = line.ink.Inflated(std::max(0.0, paint.weight) + look.blur);
    density_ = std::min(density, kLongestSide / std::max(ink.width, ink.height));
    const Rect area = ink.Inflated(kClearBorder / density_);
    corner_ = area.TopLeft();
    width_ = static_cast<int>(std::ceil(area.width * density_));
    height_ = static_cast<int>(std::ceil(area.height * density_));
  }

  int Width() const override { return width_; }
  int Height() const override { return height_; }

  Rect Bounds() const {
    const Point corner = corner_ + look_.offset;
    // Taken from the whole pixels, not from the area, so that rounding up does not squeeze the
    // picture.
    return {corner.x, corner.y, width_ / density_, height_ / density_};
  }

  std::shared_ptr<const Pixels> Load() const override {
    Coverage coverage{width_, height_, Bytes(static_cast<size_t>(width_) * height_)};
    for (const PlacedGlyph& glyph : glyphs_) {
      glyph.typeface->Paint(glyph.id, (glyph.origin - corner_) * density_, paint_.size * density_,
                            paint_.weight * density_, coverage);
    }
    // Blur 4 at density 1.75 gives radius 3. The two passes blur along both axes and turn the
    // image upright again.
    if (const int radius = static_cast<int>(look_.blur * density_ / 2); radius > 0) {
      coverage = BlurAndTranspose(BlurAndTranspose(coverage, radius), radius);
    }
    return std::make_shared<Pixels>(Colour(coverage, look_.color, look_.strength));
  }

 private:
  // A copy, so Load can still paint after the layout has been dropped.
  std::vector<PlacedGlyph> glyphs_;
  TextPaint paint_;
  Halo look_;
  double density_ = 1;
  Point corner_;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace

std::vector<Picture> RasteriseText(const TextLayout& layout, const TextPaint& paint,
                                   double density) {
  std::vector<Picture> pictures;
  const auto addLines = [&](const Halo& look) {
    for (const TextLine& line : layout.lines) {
      if (line.glyphs.empty()) continue;
      const auto image = std::make_shared<LineImage>(line, paint, look, density);
      pictures.push_back(
          {image, {0, 0, 1.0 * image->Width(), 1.0 * image->Height()}, image->Bounds()});
    }
  };
  if (paint.halo) addLines(*paint.halo);
  // The letters take the path of a halo without blur; added last, they are drawn on top.
  addLines({.color = paint.color, .blur = 0});
  return pictures;
}

double ChooseTextDensity(double scale, double current) {
  // A density of 1.75 serves scales from 0.875 to about 1.35.
  if (current >= scale * kLeastOversampling && current <= scale * kMostOversampling) return current;
  return std::max(kLeastDensity, scale * kBestOversampling);
}

}  // namespace platform
