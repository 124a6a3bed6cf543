/*
 * Each tile gets a hash folded from the polygons that show in it, back to front, and counts as
 * changed when that differs from the hash kept from the previous call. Every call replaces the
 * kept hashes, so drawings must be passed in the order they are shown.
 */
#include "platform/display/Damage.h"

#include <string_view>
#include <utility>

namespace platform {
namespace {

// The order matters, as it does to the picture.
std::uint64_t Mix(std::uint64_t hash, std::uint64_t next) {
  constexpr std::uint64_t kOdd = 0x9E3779B97F4A7C15;
  hash = (hash ^ next) * kOdd;
  // Multiplication carries only upwards, so the high half is folded back into the low bits.
  return hash ^ hash >> 32;
}

std::uint64_t HashOf(const Tiling::Polygon& polygon) {
  const std::string_view bytes(reinterpret_cast<const char*>(polygon.vertices.data()),
                               polygon.vertices.size_bytes());
  const auto image = reinterpret_cast<std::uintptr_t>(polygon.batch->image.get());
  return Mix(Mix(std::hash<std::string_view>()(bytes), image), polygon.batch->halvings);
}

std::vector<std::uint64_t> HashTiles(const Tiling& tiling) {
  std::vector<std::uint64_t> hashes(tiling.Tiles().Count());
  for (const Tiling::Polygon& polygon : tiling.Polygons()) {
    const std::uint64_t hash = HashOf(polygon);
    polygon.box.ForEach([&](int column, int row) {
      // The box can take in tiles that the polygon leaves clear, and these should not count as
      // changed when it moves.
      if (tiling.Share(polygon, column, row) == Opacity::kClear) return;
      std::uint64_t& tile = hashes[tiling.Tiles().IndexOf(column, row)];
      tile = Mix(tile, hash);
    });
  }
  return hashes;
}

}  // namespace

std::vector<bool> Damage::ChangedTiles(const Tiling& tiling) {
  const auto before = std::exchange(hashes_, HashTiles(tiling));
  std::vector<bool> changed(hashes_.size(), true);
  // Another screen size can mean another number of tiles, so the old hashes must not be indexed.
  // This also marks everything on the first call for a screen that isn't 0 by 0.
  if (std::exchange(screen_, tiling.Screen()) != tiling.Screen()) return changed;
  for (std::size_t tile = 0; tile < changed.size(); ++tile) {
    changed[tile] = hashes_[tile] != before[tile];
  }
  return changed;
}

}  // namespace platform
