// Pixels that know where in the drawing they lie.
#pragma once

#include <optional>
#include <string>

#include "pack/source/Values.h"

namespace pack {

struct Raster {
  platform::Pixels pixels;
  int left = 0;  // of the first pixel, counted from the drawing's origin
  int top = 0;
  double density = 1;  // pixels a unit

  Rect Bounds() const;
};

// Renders a cutout with a margin in which the finish may wander. The density is lowered when the
// picture would not fit on a page. Throws std::runtime_error for SVG that cannot be rendered.
Raster Rasterise(const std::string& cutout, double density, const std::optional<Rect>& crop);

// Cut to the crop and to what shows, but for a clear pixel all round that keeps turned edges
// smooth.
Raster Trimmed(const Raster& raster, const std::optional<Rect>& crop);

// Copies a rectangle of pixels that lies within both pictures.
void Blit(const platform::Pixels& from, const Rect& area, platform::Pixels& to, int x, int y);

platform::Pixels ClearPixels(int width, int height);

}  // namespace pack
