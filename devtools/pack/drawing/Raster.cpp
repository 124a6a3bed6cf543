/*
 * Renders a cutout to premultiplied RGBA pixels that remember their place in the drawing.
 * Rasterise first measures the ink, then chooses a density and a whole-pixel area, and has librsvg
 * draw into it through Cairo. Trimmed later cuts the result down and shifts its origin to match.
 * Each step keeps left, top and density in agreement, since Bounds derives the place in drawing
 * units from them.
 */
#include "pack/drawing/Raster.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include "platform/packages/Page.h"

namespace pack {
namespace {

// In drawing units. The wash shifts pixels by about 2.25 units, and without this room it would
// push edges out of the picture.
constexpr double kMargin = 6;
constexpr Rect kDrawingBoard{-4096, -4096, 8192, 8192};

using Handle = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;
using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

// Takes over the error. The message is copied first, because freeing the error frees its text too.
void ThrowIfSet(GError* error) {
  if (!error) return;
  const std::string message = error->message;
  g_error_free(error);
  throw std::runtime_error(message);
}

// Without preserveAspectRatio="none", librsvg would keep the proportions of the view and centre
// it, and pixels would no longer match their units.
Handle Open(const std::string& cutout, const Rect& view) {
  const std::string text =
      R"(<svg xmlns="http://www.w3.org/2000/svg" preserveAspectRatio="none" viewBox=")" +
      std::to_string(view.x) + " " + std::to_string(view.y) + " " + std::to_string(view.width) +
      " " + std::to_string(view.height) + "\">" + cutout + "</svg>";
  GError* error = nullptr;
  Handle handle(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error),
      g_object_unref);
  ThrowIfSet(error);
  return handle;
}

// Measuring draws every filter, mask and translucent group on a surface as large as the viewport,
// so the board is measured in miniature. There a fine line is too thin to count as ink, so the
// bare outlines count as well.
Rect InkOf(const std::string& cutout) {
  // The board of 8192 units becomes 512 pixels wide.
  constexpr double kReduction = 16;
  const RsvgRectangle viewport{0, 0, kDrawingBoard.width / kReduction,
                               kDrawingBoard.height / kReduction};
  RsvgRectangle ink{};
  RsvgRectangle outlines{};
  GError* error = nullptr;
  rsvg_handle_get_geometry_for_layer(Open(cutout, kDrawingBoard).get(), nullptr, &viewport, &ink,
                                     &outlines, &error);
  ThrowIfSet(error);
  // Undoes the reduction and the shift of the board: 256 in miniature is 256 * 16 - 4096 = 0 in
  // the drawing.
  const auto onBoard = [](const RsvgRectangle& small) {
    return Rect{small.x * kReduction + kDrawingBoard.x, small.y * kReduction + kDrawingBoard.y,
                small.width * kReduction, small.height * kReduction};
  };
  return onBoard(ink).Union(onBoard(outlines)).Inflated(kReduction / 4);
}

// Cairo draws straight into the raster's own bytes. The view is the raster's bounds and the
// viewport its size in pixels, so one unit covers exactly `density` pixels.
void Render(const std::string& cutout, Raster& raster) {
  auto& [width, height, rgba] = raster.pixels;
  const Surface surface(cairo_image_surface_create_for_data(rgba.data(), CAIRO_FORMAT_ARGB32, width,
                                                            height, width * 4),
                        cairo_surface_destroy);
  const Context context(cairo_create(surface.get()), cairo_destroy);
  const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
  GError* error = nullptr;
  rsvg_handle_render_document(Open(cutout, raster.Bounds()).get(), context.get(), &viewport,
                              &error);
  ThrowIfSet(error);
  // Cairo may hold back drawing until the flush, so the bytes are not to be touched before it.
  cairo_surface_flush(surface.get());
  // Cairo's bytes run blue, green, red, alpha.
  for (std::size_t at = 0; at < rgba.size(); at += 4) std::swap(rgba[at], rgba[at + 2]);
}

// The box around the pixels with some alpha. Rows come in rising order, so the last one that shows
// is the bottom, and a `right` still at -1 means that nothing shows.
Rect ShownPixels(const platform::Pixels& pixels) {
  int left = pixels.width, top = pixels.height, right = -1, bottom = -1;
  for (int y = 0; y < pixels.height; ++y) {
    for (int x = 0; x < pixels.width; ++x) {
      if (pixels.rgba[(y * pixels.width + x) * 4 + 3] == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = y;
    }
  }
  return right < 0 ? Rect{} : Rect(left, top, right + 1 - left, bottom + 1 - top);
}

}  // namespace

Rect Raster::Bounds() const {
  return {left / density, top / density, pixels.width / density, pixels.height / density};
}

Raster Rasterise(const std::string& cutout, double density, const std::optional<Rect>& crop) {
  const Rect area = InkOf(cutout).Intersection(crop.value_or(kDrawingBoard)).Inflated(kMargin);
  // Quarters keep the edges of a crop on whole pixels.
  const double room = (platform::Page::kLongestSide - 2) / std::max(area.width, area.height);
  // Room for 1.9 pixels a unit gives floor(7.6) / 4 = 1.75.
  density = std::min(density, std::floor(room * 4) / 4);

  // Floors instead of truncating, because coordinates may be negative: -6.5 has to become -7, or
  // the first pixel would be lost.
  const auto below = [density](double units) { return int(std::floor(units * density)); };
  Raster raster{.left = below(area.x), .top = below(area.y), .density = density};
  // From -6 to 106 units at density 2, left is -12 and the width 212 + 1 + 12 = 225.
  raster.pixels =
      ClearPixels(below(area.Right()) + 1 - raster.left, below(area.Bottom()) + 1 - raster.top);
  Render(cutout, raster);
  return raster;
}

Raster Trimmed(const Raster& raster, const std::optional<Rect>& crop) {
  const platform::Pixels& pixels = raster.pixels;
  Rect kept = ShownPixels(pixels).Inflated(1).Intersection(Rect(0, 0, pixels.width, pixels.height));
  if (crop) {
    // Uses the raster's density, which Rasterise may have lowered below the one ordered.
    const auto pixelAt = [&raster](Point point) {
      return Point{std::round(point.x * raster.density) - raster.left,
                   std::round(point.y * raster.density) - raster.top};
    };
    kept = kept.Intersection(Rect::Between(pixelAt(crop->TopLeft()), pixelAt(crop->BottomRight())));
  }
  // A drawing that shows nothing still yields one clear pixel, so later steps need not handle an
  // empty picture.
  if (kept.IsEmpty()) kept = {0, 0, 1, 1};
  // The origin moves by as much as is cut off, which keeps the picture in its place in the
  // drawing.
  Raster trimmed{ClearPixels(int(kept.width), int(kept.height)), raster.left + int(kept.x),
                 raster.top + int(kept.y), raster.density};
  Blit(pixels, kept, trimmed.pixels, 0, 0);
  return trimmed;
}

void Blit(const platform::Pixels& from, const Rect& area, platform::Pixels& to, int x, int y) {
  for (int row = 0; row < area.height; ++row) {
    // Goes row by row because the two pictures may differ in width. Nothing is clipped here.
    std::memcpy(&to.rgba[((y + row) * to.width + x) * 4],
                &from.rgba[((int(area.y) + row) * from.width + int(area.x)) * 4],
                int(area.width) * 4);
  }
}

platform::Pixels ClearPixels(int width, int height) {
  return {width, height, platform::Bytes(width * height * 4)};
}

}  // namespace pack
