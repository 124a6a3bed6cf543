// The ink-and-wash finish: the lines waver like a pen's, and the fills are mottled like pigment
// drying on rough paper. The pattern is fixed to the drawing's own space, so the pieces of one file
// waver together.
#pragma once

#include "pack/drawing/Raster.h"

namespace pack {

// Raised whenever the finish changes, so that every cached picture is made again.
inline constexpr int kFinishVersion = 2;

Raster Washed(const Raster& raster);

}  // namespace pack
