// A finished drawing: clipped convex polygons in the target's pixels, back to front.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/display/Image.h"

namespace platform {

struct DrawList {
  // Packed pictures lie 8 pixels apart, which three halvings use up.
  static constexpr int kMostHalvings = 3;

  struct Vertex {
    float x = 0;
    float y = 0;
    float u = 0;  // as parts of the image's width and height
    float v = 0;
    std::uint8_t rgba[4] = {};  // premultiplied; multiplies the image

    bool operator==(const Vertex&) const = default;
  };

  // A run of polygons from one image, or of flat colour when there is none.
  struct Batch {
    std::shared_ptr<const Image> image;
    int halvings = 0;  // how often the image is halved for the scale at which it appears
    std::vector<Vertex> vertices;
    std::vector<int> cornerCounts;  // how many of the vertices each polygon takes

    void Append(std::span<const Vertex> polygon);

    template <class Visit>
    void ForEachPolygon(Visit visit) const {
      std::span<const Vertex> rest = vertices;
      for (const int count : cornerCounts) {
        visit(rest.first(count));
        rest = rest.subspan(count);
      }
    }
    bool operator==(const Batch&) const = default;
  };

  Size size;
  std::vector<Batch> batches;

  void Add(const std::shared_ptr<const Image>& image, int halvings,
           std::span<const Vertex> polygon);
  bool operator==(const DrawList&) const = default;
};

}  // namespace platform
