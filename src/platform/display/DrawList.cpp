/*
 * Polygons join the last batch when image and halvings match and otherwise start a new one;
 * joining an earlier batch would change what is painted over what.
 */
#include "platform/display/DrawList.h"

namespace platform {

void DrawList::Add(const std::shared_ptr<const Image>& image, int halvings,
                   std::span<const Vertex> polygon) {
  if (polygon.size() < 3) return;
  if (batches.empty() || batches.back().image != image || batches.back().halvings != halvings) {
    batches.push_back({image, halvings});
  }
  batches.back().Append(polygon);
}

void DrawList::Batch::Append(std::span<const Vertex> polygon) {
  vertices.insert(vertices.end(), polygon.begin(), polygon.end());
  cornerCounts.push_back(static_cast<int>(polygon.size()));
}

}  // namespace platform
