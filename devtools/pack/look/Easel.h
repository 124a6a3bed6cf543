// Draws frames of symbols side by side with the game's own clips and renderer.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "pack/timeline/Compiler.h"
#include "platform/packages/Package.h"

namespace pack {

struct Panel {
  SymbolPtr symbol;
  int frame = 1;
  std::string caption;
};

struct Easel {
  std::vector<platform::FontAsset> fonts;
  SymbolPtr backdrop;
  std::optional<Rect> area;     // default: all that the panels show
  std::optional<double> scale;  // default: as large as a picture can be taken in at a glance
  platform::Rgb paper = 0xDDE2F2;
  int columns = 0;  // default: about as wide as high
  int after = 0;    // further frames for which nested clips play on
  bool showsHotSpots = false;
  bool showsBones = false;

  platform::Pixels Paint(const std::vector<Panel>& panels) const;
};

}  // namespace pack
