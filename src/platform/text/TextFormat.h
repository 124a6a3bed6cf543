// How the text of a field looks.
#pragma once

#include <string>

#include "platform/timeline/Symbol.h"

namespace platform {

struct TextFormat {
  std::string font;  // a family name
  double size = 12;
  Rgb color = kBlack;
  TextAlign align = TextAlign::kLeft;
  double leading = 0;  // added between lines; may be negative

  bool operator==(const TextFormat&) const = default;
};

// A blurred copy of the letters behind them: a glow, or with an offset a shadow.
struct Halo {
  Rgb color = kBlack;
  double blur = 4;      // the width of the soft edge
  double strength = 1;  // multiplies its opacity
  Point offset;
};

}  // namespace platform
