/*
 * Takes full-screen, evenly black polygons out of a drawing and darkens what they cover instead.
 * LiftVeils copies the polygons in painting order, so when a veil comes up, the new list holds
 * exactly what lies beneath it, and polygons added later keep their colours.
 */
#include "platform/display/Veils.h"

#include <algorithm>

#include "platform/display/Polygons.h"

namespace platform {
namespace {

using Vertex = DrawList::Vertex;

// The alpha may have any value but must be the same at every corner, as Darken applies one factor
// to the whole screen.
bool IsVeil(const DrawList::Batch& batch, std::span<const Vertex> polygon, Size screen) {
  if (batch.image) return false;
  const std::uint8_t alpha = polygon.front().rgba[3];
  const bool evenlyBlack = std::ranges::all_of(polygon, [alpha](const Vertex& vertex) {
    return vertex.rgba[0] == 0 && vertex.rgba[1] == 0 && vertex.rgba[2] == 0 &&
           vertex.rgba[3] == alpha;
  });
  return evenlyBlack && Encloses(polygon, {0, 0, 1.0 * screen.width, 1.0 * screen.height});
}

bool HasVeil(const DrawList& drawing) {
  return std::ranges::any_of(drawing.batches, [&](const DrawList::Batch& batch) {
    bool found = false;
    if (!batch.image) {
      batch.ForEachPolygon([&](auto polygon) { found |= IsVeil(batch, polygon, drawing.size); });
    }
    return found;
  });
}

// Premultiplied colours darken by scaling the colour and keeping the alpha, which still decides
// how much of what lies further down shows through.
void Darken(DrawList& beneath, std::uint8_t veilAlpha) {
  constexpr int kFull = 255;
  // A fully opaque veil hides everything beneath, so the list is emptied rather than turned black.
  if (veilAlpha == kFull) return beneath.batches.clear();
  const int kept = kFull - veilAlpha;
  for (DrawList::Batch& batch : beneath.batches) {
    for (Vertex& vertex : batch.vertices) {
      for (int channel = 0; channel < 3; ++channel) {
        // Half of 255 is added to round to the nearest. Under a veil of alpha 102, 153 is kept,
        // and a channel of 201 becomes (30753 + 127) / 255 = 121.
        vertex.rgba[channel] =
            static_cast<std::uint8_t>((vertex.rgba[channel] * kept + kFull / 2) / kFull);
      }
    }
  }
}

}  // namespace

std::optional<DrawList> LiftVeils(const DrawList& drawing) {
  if (!HasVeil(drawing)) return std::nullopt;
  DrawList lifted{drawing.size};
  for (const DrawList::Batch& batch : drawing.batches) {
    batch.ForEachPolygon([&](std::span<const Vertex> polygon) {
      if (IsVeil(batch, polygon, drawing.size)) {
        Darken(lifted, polygon.front().rgba[3]);
      } else {
        lifted.Add(batch.image, batch.halvings, polygon);
      }
    });
  }
  return lifted;
}

}  // namespace platform
