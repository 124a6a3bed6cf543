// Turns laid-out text into pictures.
#pragma once

#include <optional>
#include <vector>

#include "platform/display/Image.h"
#include "platform/text/TextLayout.h"

namespace platform {

struct TextPaint {
  double size = 12;
  Rgb color = kBlack;
  double weight = 0;  // added to the width of every stroke, in units
  std::optional<Halo> halo;
};

// One picture a line, after those of the halo, at `density` pixels per unit. A line is painted
// only when its picture is first drawn, so a long sheet costs no more than what has been seen.
std::vector<Picture> RasteriseText(const TextLayout& layout, const TextPaint& paint,
                                   double density);

// The density for text that appears at `scale`. Text is painted somewhat finer than the screen,
// which keeps it sharp between pixels and lets `current` serve while a tween changes the scale.
double ChooseTextDensity(double scale, double current);

}  // namespace platform
