/*
 * Looks backwards through the batches for one with the same image and halvings, and gives up at
 * the first other batch that the new polygon overlaps. The reaches run parallel to the drawing's
 * batches, so both lists must grow together.
 */
#include "platform/display/Batcher.h"

#include <algorithm>

#include "platform/display/Polygons.h"

namespace platform {

void Batcher::Add(const std::shared_ptr<const Image>& image, int halvings,
                  std::span<const DrawList::Vertex> polygon) {
  if (polygon.size() < 3) return;
  const Rect box = Bounds(polygon);
  std::size_t joined = drawing_.batches.size();
  for (std::size_t batch = drawing_.batches.size(); batch-- > 0;) {
    const DrawList::Batch& earlier = drawing_.batches[batch];
    // Tested before the overlap: within its own batch the polygon is appended last, so it still
    // paints over what it covers there.
    if (earlier.image == image && earlier.halvings == halvings) {
      joined = batch;
      break;
    }
    if (reaches_[batch].Touches(box)) break;
  }
  if (joined == drawing_.batches.size()) {
    drawing_.batches.push_back({image, halvings});
    reaches_.push_back({box});
  }
  drawing_.batches[joined].Append(polygon);
  Reach& reach = reaches_[joined];
  reach.all = reach.all.Union(box);
  reach.boxes.push_back(box);
}

bool Batcher::Reach::Touches(const Rect& box) const {
  // The union is a quick way to say no. It also spans the gaps between boxes, so a yes needs a
  // look at each box.
  return all.Intersects(box) &&
         std::ranges::any_of(boxes, [&box](const Rect& other) { return other.Intersects(box); });
}

}  // namespace platform
