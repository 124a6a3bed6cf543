// Finds the parts of the screen in which a drawing differs from the one before, tile by tile. A
// garden is several layers deep and mostly stands still, so without graphics hardware it pays to
// paint only those.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/display/DrawList.h"

namespace platform {

class Damage {
 public:
  static constexpr int kTilePixels = 32;

  // Images are told apart by address: those of the drawing before must have outlived the making of
  // this one.
  void Compare(const DrawList& drawing);

  // From 0 to 1.
  double ChangedPart() const;
  // What paints the changed tiles afresh, black first, and touches no others.
  DrawList Repair(const DrawList& drawing) const;

 private:
  static constexpr int kUnchanged = -1;

  // Joins the changed tiles into few rectangles, since every triangle has its price.
  void GatherPatches(const std::vector<std::uint64_t>& before);
  template <class Visit>
  void ForTilesUnder(std::span<const DrawList::Vertex> polygon, Visit visit) const;

  Size size_;
  int columns_ = 0;
  int rows_ = 0;
  std::vector<std::uint64_t> hashes_;  // of all that each tile shows
  std::vector<int> patchOfTile_;
  std::vector<Rect> patches_;
};

}  // namespace platform
