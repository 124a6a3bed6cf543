// A finished picture of one piece, in the form in which the cache keeps it.
#pragma once

#include <optional>
#include <string>

#include "pack/drawing/Raster.h"

namespace pack {

// Everything that decides how a print looks.
struct PrintOrder {
  std::string cutout;
  double density = 2;
  bool isWashed = true;
  std::optional<Rect> crop;

  std::string Digest() const;
};

struct Print {
  int width = 0;
  int height = 0;
  Rect bounds;
  // All of it within a clear frame of a pixel, which is how a rectangle that lies on whole pixels
  // comes out, is this one opaque colour. Figures bend their pictures and ignore it.
  std::optional<platform::Rgb> flat;
  platform::Bytes data;  // a WebP file when it is a page by itself, else its pixels

  bool IsPage() const;
};

platform::Bytes MakePrint(const PrintOrder& order);
Print ReadPrint(const platform::Bytes& made);

platform::Bytes EncodeWebp(const platform::Pixels& pixels);

}  // namespace pack
