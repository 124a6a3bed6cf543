/*
 * Finds out, from front to back, what each polygon adds to each tile, and marks a tile as covered
 * once something opaque fills it, so that polygons further back add nothing there. Paint then uses
 * these shares to rebuild the wanted tiles in two lists: black patches and opaque pieces make the
 * ground, and the mixed pieces go over it from back to front. The shares of all polygons lie in
 * one flat vector, so each polygon keeps the offset at which its own begin.
 */
#include "platform/display/Tiling.h"

#include <algorithm>
#include <array>
#include <ranges>

#include "platform/display/Batcher.h"
#include "platform/display/Polygons.h"

namespace platform {
namespace {

using Vertex = DrawList::Vertex;

// A polygon that touches no more tiles than this is not worth looking into tile by tile.
constexpr int kFewTiles = 4;

// Tells how opaque a polygon is in parts of the screen.
class Probe {
 public:
  // The margin is in image pixels and doubles with each halving: 2, 4, 8.
  Probe(const DrawList::Batch& batch, std::span<const Vertex> polygon, const OpacityMap* map)
      : polygon_(polygon),
        map_(map),
        // Smoothing and halving both reach for the pixels round about.
        margin_(2 << batch.halvings),
        toPixels_{.a = map ? batch.image->Width() : 1.0, .d = map ? batch.image->Height() : 1.0} {}

  bool IsAllClear() const { return InImage(SourceBounds(polygon_)) == Opacity::kClear; }

  // Prepares for Within; false when the polygon is too thin for that.
  bool FindSource() {
    toSource_ = SourceTransform(polygon_);
    solid_ = std::ranges::all_of(polygon_, [](const Vertex& v) { return v.rgba[3] == 0xFF; });
    return toSource_.has_value();
  }

  // FindSource must have returned true first. A clear or mixed image settles the matter; an opaque
  // one still needs full alpha at every corner and a polygon that encloses the whole area.
  Opacity Within(const Rect& area) const {
    const Opacity opacity = InImage(toSource_->Apply(area));
    if (opacity != Opacity::kOpaque) return opacity;
    return solid_ && Encloses(polygon_, area) ? Opacity::kOpaque : Opacity::kMixed;
  }

 private:
  // Flat colour has no map and counts as opaque here, so Within judges it by its corners' alpha
  // and its outline alone.
  Opacity InImage(const Rect& source) const {
    if (!map_) return Opacity::kOpaque;
    return map_->Within({source.x * toPixels_.a - margin_, source.y * toPixels_.d - margin_,
                         source.width * toPixels_.a + 2 * margin_,
                         source.height * toPixels_.d + 2 * margin_});
  }

  std::span<const Vertex> polygon_;
  const OpacityMap* map_;
  double margin_;
  Matrix toPixels_;
  std::optional<Matrix> toSource_;
  bool solid_ = false;
};

std::array<Vertex, 4> Black(const Rect& rect) {
  const auto at = [](double x, double y) {
    return Vertex{static_cast<float>(x), static_cast<float>(y), 0, 0, {0, 0, 0, 255}};
  };
  return {at(rect.x, rect.y), at(rect.Right(), rect.y), at(rect.Right(), rect.Bottom()),
          at(rect.x, rect.Bottom())};
}

}  // namespace

Tiling::Tiling(const DrawList& drawing, std::span<const OpacityMap* const> maps)
    : screen_(drawing.size), tiles_(TileBox::Covering(screen_)), covered_(tiles_.Count()) {
  // What is painted later lies in front, so batches and their polygons are both taken in reverse,
  // and a tile's cover is known before what is behind it comes up.
  for (std::size_t index = drawing.batches.size(); index-- > 0;) {
    const DrawList::Batch& batch = drawing.batches[index];
    std::span<const Vertex> rest = batch.vertices;
    for (const int count : batch.cornerCounts | std::views::reverse) {
      AddBehind(batch, rest.last(count), maps[index]);
      rest = rest.first(rest.size() - count);
    }
  }
}

void Tiling::AddBehind(const DrawList::Batch& batch, std::span<const Vertex> vertices,
                       const OpacityMap* map) {
  // The offset is taken before this polygon pushes its shares. ForEach visits the tiles in the
  // order of IndexOf, and Share relies on that.
  const Polygon polygon{&batch, vertices, tiles_.Under(Bounds(vertices)), shares_.size()};
  Probe probe(batch, vertices, map);
  if (probe.IsAllClear()) return;
  // Without a look at each tile, the polygon counts as mixed wherever it is not covered, and
  // covers nothing itself.
  const bool byTile = polygon.box.Count() > kFewTiles && probe.FindSource();
  bool shows = false;
  polygon.box.ForEach([&](int column, int row) {
    // An element of vector<bool> comes as a proxy, so setting `covered` below writes to covered_.
    // Declared as bool, it would be a copy and the mark would be lost.
    auto covered = covered_[tiles_.IndexOf(column, row)];
    Opacity share = covered ? Opacity::kClear : Opacity::kMixed;
    if (byTile && !covered) share = probe.Within(PixelCenters(column, row));
    if (share == Opacity::kOpaque) covered = true;
    shows |= share != Opacity::kClear;
    shares_.push_back(share);
  });
  if (shows) polygons_.push_back(polygon);
}

// Only these decide whether a pixel is painted, and how.
Rect Tiling::PixelCenters(int column, int row) const {
  constexpr int kSide = TileBox::kTilePixels;
  const int x = column * kSide;
  const int y = row * kSide;
  // The quarter pixel left out on each side keeps the centres inside: tile 0 spans 0.25 to 31.75.
  // On a screen 100 pixels wide, column 3 starts at 96 and gets a width of 4 - 0.5 = 3.5.
  return {x + 0.25, y + 0.25, std::min(kSide, screen_.width - x) - 0.5,
          std::min(kSide, screen_.height - y) - 0.5};
}

Tiling::Coats Tiling::Paint(const std::vector<bool>& wanted) const {
  Batcher ground(screen_);
  Batcher rest(screen_);
  std::vector<TileBox> patches;
  // Black goes where no opaque piece will, so that the mixed pieces have a ground to blend with.
  tiles_.Gather(
      [&](int column, int row) {
        const int tile = tiles_.IndexOf(column, row);
        return wanted[tile] && !covered_[tile];
      },
      patches);
  for (const TileBox& patch : patches) ground.Add(nullptr, 0, Black(patch.InPixels()));

  PolygonCutter cutter;
  // Paints a polygon in the wanted tiles where it has the given share. It is cut to each patch,
  // unless one patch is its whole box.
  const auto paint = [&](const Polygon& polygon, Opacity share, Batcher& coat) {
    polygon.box.Gather(
        [&](int column, int row) {
          return Share(polygon, column, row) == share && wanted[tiles_.IndexOf(column, row)];
        },
        patches);
    for (const TileBox& patch : patches) {
      coat.Add(
          polygon.batch->image, polygon.batch->halvings,
          patch == polygon.box ? polygon.vertices : cutter.Cut(polygon.vertices, patch.InPixels()));
    }
  };
  // The polygons are stored front to back, and blending needs the reverse. Opaque pieces cannot
  // overlap, since a tile is covered by one polygon at most.
  for (const Polygon& polygon : polygons_ | std::views::reverse) {
    if (polygon.box.Count() > kFewTiles) paint(polygon, Opacity::kOpaque, ground);
    paint(polygon, Opacity::kMixed, rest);
  }
  return {std::move(ground).Finish(), std::move(rest).Finish()};
}

}  // namespace platform
