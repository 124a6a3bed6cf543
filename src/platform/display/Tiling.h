// Which polygons of a drawing show in which tiles of the screen. A garden is several big pictures
// deep, but in most tiles all but one of them are clear or covered, and without graphics hardware
// every pixel costs.
#pragma once

#include <span>
#include <vector>

#include "platform/display/DrawList.h"
#include "platform/display/OpacityMap.h"
#include "platform/display/TileBox.h"

namespace platform {

class Tiling {
 public:
  struct Polygon {
    const DrawList::Batch* batch = nullptr;
    std::span<const DrawList::Vertex> vertices;
    TileBox box;
    std::size_t firstShare = 0;
  };

  // What paints some tiles afresh, over black, and touches no others.
  struct Coats {
    DrawList ground;  // covers each of their pixels once, and needs no blending
    DrawList rest;
  };

  // There is a map for each batch, null for flat colour. The drawing has to outlive the tiling.
  Tiling(const DrawList& drawing, std::span<const OpacityMap* const> maps);

  Size Screen() const { return screen_; }
  const TileBox& Tiles() const { return tiles_; }
  // Those that show somewhere, front to back.
  const std::vector<Polygon>& Polygons() const { return polygons_; }
  // What a polygon adds to a tile of its box: kClear also where it is covered.
  Opacity Share(const Polygon& polygon, int column, int row) const {
    return shares_[polygon.firstShare + polygon.box.IndexOf(column, row)];
  }

  // `wanted` has a flag for each tile.
  Coats Paint(const std::vector<bool>& wanted) const;

 private:
  void AddBehind(const DrawList::Batch& batch, std::span<const DrawList::Vertex> vertices,
                 const OpacityMap* map);
  Rect PixelCenters(int column, int row) const;

  Size screen_;
  TileBox tiles_;
  std::vector<Polygon> polygons_;
  std::vector<Opacity> shares_;
  std::vector<bool> covered_;  // for each tile, whether something opaque fills it
};

}  // namespace platform
