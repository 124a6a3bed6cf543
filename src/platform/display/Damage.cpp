#include "platform/display/Damage.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <utility>

namespace platform {
namespace {

using Vertex = DrawList::Vertex;

// The order matters, as it does to the picture.
std::uint64_t Mix(std::uint64_t hash, std::uint64_t next) {
  constexpr std::uint64_t kOdd = 0x9E3779B97F4A7C15;
  hash = (hash ^ next) * kOdd;
  return hash ^ hash >> 32;
}

std::uint64_t HashOf(const DrawList::Batch& batch, std::span<const Vertex> polygon) {
  const std::string_view bytes(reinterpret_cast<const char*>(polygon.data()), polygon.size_bytes());
  const auto image = reinterpret_cast<std::uintptr_t>(batch.image.get());
  return Mix(Mix(std::hash<std::string_view>()(bytes), image), batch.halvings);
}

Vertex Between(const Vertex& from, const Vertex& to, double t) {
  const auto mix = [t](double a, double b) { return static_cast<float>(a + (b - a) * t); };
  Vertex vertex{mix(from.x, to.x), mix(from.y, to.y), mix(from.u, to.u), mix(from.v, to.v)};
  for (int k = 0; k < 4; ++k) vertex.rgba[k] = std::lround(mix(from.rgba[k], to.rgba[k]));
  return vertex;
}

// Keeps what lies on one side of an upright line: beyond it for a `side` of 1, before it for -1.
void Cut(std::vector<Vertex>& polygon, float Vertex::*axis, double line, int side) {
  const auto depth = [&](const Vertex& vertex) { return (vertex.*axis - line) * side; };
  if (std::ranges::all_of(polygon, [&](const Vertex& v) { return depth(v) >= 0; })) return;
  std::vector<Vertex> kept;
  kept.reserve(polygon.size() + 1);
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Vertex& from = polygon[i];
    const Vertex& to = polygon[(i + 1) % polygon.size()];
    if (depth(from) >= 0) kept.push_back(from);
    if (depth(from) * depth(to) < 0) {
      kept.push_back(Between(from, to, depth(from) / (depth(from) - depth(to))));
    }
  }
  polygon = std::move(kept);
}

std::array<Vertex, 4> Black(const Rect& rect) {
  const auto at = [](double x, double y) {
    return Vertex{static_cast<float>(x), static_cast<float>(y), 0, 0, {0, 0, 0, 255}};
  };
  return {at(rect.x, rect.y), at(rect.Right(), rect.y), at(rect.Right(), rect.Bottom()),
          at(rect.x, rect.Bottom())};
}

}  // namespace

template <class Visit>
void Damage::ForTilesUnder(std::span<const Vertex> polygon, Visit visit) const {
  const auto tiles = [&](float Vertex::*axis, int count) {
    const auto [least, most] = std::ranges::minmax(polygon, {}, axis);
    const auto tileAt = [&](float pixels) {
      return static_cast<int>(std::fmin(std::fmax(pixels / kTilePixels, 0), count));
    };
    return std::pair(tileAt(least.*axis), std::min(tileAt(most.*axis) + 1, count));
  };
  const auto [left, right] = tiles(&Vertex::x, columns_);
  const auto [top, bottom] = tiles(&Vertex::y, rows_);
  for (int row = top; row < bottom; ++row) {
    for (int column = left; column < right; ++column) visit(row * columns_ + column);
  }
}

void Damage::Compare(const DrawList& drawing) {
  if (std::exchange(size_, drawing.size) != drawing.size) hashes_.clear();
  columns_ = (size_.width + kTilePixels - 1) / kTilePixels;
  rows_ = (size_.height + kTilePixels - 1) / kTilePixels;
  const auto before = std::exchange(hashes_, std::vector<std::uint64_t>(columns_ * rows_));
  for (const DrawList::Batch& batch : drawing.batches) {
    batch.ForEachPolygon([&](std::span<const Vertex> polygon) {
      const std::uint64_t hash = HashOf(batch, polygon);
      ForTilesUnder(polygon, [&](int tile) { hashes_[tile] = Mix(hashes_[tile], hash); });
    });
  }
  GatherPatches(before);
}

void Damage::GatherPatches(const std::vector<std::uint64_t>& before) {
  patches_.clear();
  patchOfTile_.assign(hashes_.size(), kUnchanged);
  const auto changed = [&](int tile) { return before.empty() || before[tile] != hashes_[tile]; };
  for (int row = 0; row < rows_; ++row) {
    for (int column = 0; column < columns_; ++column) {
      const int first = row * columns_ + column;
      int count = 0;
      while (column + count < columns_ && changed(first + count)) ++count;
      if (count == 0) continue;

      const Rect run{1.0 * column * kTilePixels, 1.0 * row * kTilePixels, 1.0 * count * kTilePixels,
                     kTilePixels};
      int patch = row > 0 ? patchOfTile_[first - columns_] : kUnchanged;
      if (patch != kUnchanged && patches_[patch].x == run.x && patches_[patch].width == run.width) {
        patches_[patch].height += kTilePixels;
      } else {
        patch = static_cast<int>(patches_.size());
        patches_.push_back(run);
      }
      std::fill_n(patchOfTile_.begin() + first, count, patch);
      column += count;
    }
  }
}

double Damage::ChangedPart() const {
  const auto unchanged = std::ranges::count(patchOfTile_, kUnchanged);
  return 1 - static_cast<double>(unchanged) / std::max(1, columns_ * rows_);
}

DrawList Damage::Repair(const DrawList& drawing) const {
  DrawList repair{drawing.size};
  for (const Rect& patch : patches_) repair.Add(nullptr, 0, Black(patch));

  std::vector<const Vertex*> lastCut(patches_.size());  // a patch has many tiles
  std::vector<Vertex> piece;
  for (const DrawList::Batch& batch : drawing.batches) {
    batch.ForEachPolygon([&](std::span<const Vertex> polygon) {
      ForTilesUnder(polygon, [&](int tile) {
        const int patch = patchOfTile_[tile];
        if (patch == kUnchanged || std::exchange(lastCut[patch], &polygon[0]) == &polygon[0])
          return;
        piece.assign(polygon.begin(), polygon.end());
        Cut(piece, &Vertex::x, patches_[patch].x, 1);
        Cut(piece, &Vertex::x, patches_[patch].Right(), -1);
        Cut(piece, &Vertex::y, patches_[patch].y, 1);
        Cut(piece, &Vertex::y, patches_[patch].Bottom(), -1);
        repair.Add(batch.image, batch.halvings, piece);
      });
    });
  }
  return repair;
}

}  // namespace platform
