// Pixels, and the pictures that are cut from them.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/display/Geometry.h"
#include "platform/storage/Bytes.h"

namespace platform {

using Rgb = std::uint32_t;  // 0xRRGGBB
inline constexpr Rgb kWhite = 0xFFFFFF;
inline constexpr Rgb kBlack = 0x000000;

// Rows of red, green, blue and alpha bytes, the colours premultiplied by alpha.
struct Pixels {
  int width = 0;
  int height = 0;
  Bytes rgba;
};

// Something that a renderer can turn into a texture. It never changes.
class Image {
 public:
  virtual ~Image() = default;
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  // May have to decode; whoever draws keeps a texture rather than the pixels.
  virtual std::shared_ptr<const Pixels> Load() const = 0;
};

// A rectangle of an image, and the place that it covers.
struct Picture {
  std::shared_ptr<const Image> image;
  Rect source;  // in the image's pixels
  Rect bounds;  // in units
  // When all of it within a clear frame of one pixel is this opaque colour, it is drawn as such:
  // a veil over the whole screen then costs no painting.
  std::optional<Rgb> flat;
};

// Triangles cut from an image.
struct Mesh {
  struct Vertex {
    Point position;  // in units
    Point source;    // in the image's pixels
  };

  std::shared_ptr<const Image> image;
  std::vector<Vertex> vertices;
  std::vector<int> indices;
  double alpha = 1;
};

}  // namespace platform
