// Finds the tiles in which a drawing differs from the one before. A garden mostly stands still, so
// without graphics hardware it pays to paint only those.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/display/Tiling.h"

namespace platform {

class Damage {
 public:
  // A flag for each tile. Images are told apart by address: those of the drawing before must have
  // outlived the making of this one.
  std::vector<bool> ChangedTiles(const Tiling& tiling);

 private:
  Size screen_;
  std::vector<std::uint64_t> hashes_;  // of all that each tile shows
};

}  // namespace platform
