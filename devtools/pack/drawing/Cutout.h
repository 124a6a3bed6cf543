// Cutting a piece out of its file. The cutout holds all that the piece refers to, from any file,
// and nothing else, so it changes exactly when the picture does.
#pragma once

#include <string>

#include "pack/drawing/SvgFile.h"

namespace pack {

// The content of an <svg> element that shows only this piece, in these colours.
std::string Cutout(const Piece& piece, const Palette& palette, Portfolio& portfolio);

}  // namespace pack
