/*
 * Turns pictures, meshes, filled outlines and rings into polygons in the drawing's pixels and
 * gathers them in a draw list. All of them end in Add, which cuts a polygon to the current clip
 * and converts its corners to vertices. Clips form a stack, so each PushClip needs its PopClip,
 * and what is drawn in between is cut by it. Finish moves the list out and therefore comes last.
 */
#include "platform/display/Canvas.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace platform {
namespace {

// Half a step of an 8-bit channel. Anything fainter rounds to 0 and would leave no trace.
constexpr double kFaintest = 0.5 / 255;
// Bilinear filtering stays clean until about this many image pixels fall on one of the screen.
constexpr double kDensest = 2.5;

// Each halving doubles the density that is allowed. At 6 image pixels to one on the screen, 6 is
// above 2.5 and above 5 but not above 10, so the answer is 2, which leaves 1.5.
int HalvingsFor(double imagePixelsPerPixel) {
  int halvings = 0;
  while (halvings < DrawList::kMostHalvings && imagePixelsPerPixel > kDensest * (1 << halvings)) {
    ++halvings;
  }
  return halvings;
}

// Channel by channel, with 0xFF standing for one: white changes nothing, and 0x80 by 0x80 gives
// 128 * 128 / 255 = 64.
Rgb Multiply(Rgb a, Rgb b) {
  Rgb product = 0;
  for (const int shift : {0, 8, 16}) {
    product |= ((a >> shift & 0xFF) * (b >> shift & 0xFF) / 0xFF) << shift;
  }
  return product;
}

// Of a number that is not negative; std::lround is a call, and this is for every vertex.
int Rounded(double value) { return (static_cast<int>(2 * value) + 1) / 2; }

double Cross(Point a, Point b) { return a.x * b.y - a.y * b.x; }

Point OnCircle(Point center, double radius, double degrees) {
  return center + Point{std::cos(Radians(degrees)), std::sin(Radians(degrees))} * radius;
}

// Image pixels to a unit, averaged over the meshes.
double DensityOf(std::span<const Mesh> meshes) {
  double source = 0;
  double covered = 0;
  for (const Mesh& mesh : meshes) {
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
      const auto& a = mesh.vertices[mesh.indices[i]];
      const auto& b = mesh.vertices[mesh.indices[i + 1]];
      const auto& c = mesh.vertices[mesh.indices[i + 2]];
      source += std::abs(Cross(b.source - a.source, c.source - a.source));
      covered += std::abs(Cross(b.position - a.position, c.position - a.position));
    }
  }
  // The cross products are twice the triangles' areas, which cancels out, and the root turns a
  // ratio of areas into one of lengths: 400 over 100 gives 2. Meshes that cover nothing count as
  // 1.
  return covered > 0 ? std::sqrt(source / covered) : 1;
}

// The root of the factor by which areas grow, so scales of 2 and 8 along the axes average to 4.
double ScaleOf(const Matrix& matrix) { return std::sqrt(std::abs(matrix.Determinant())); }

}  // namespace

std::vector<Point> RoundedOutline(const Rect& rect, double cornerRadius) {
  constexpr int kStepsPerCorner = 10;
  // The corners may not overlap: a rectangle of 100 by 20 with a radius of 15 gets 10. A negative
  // radius counts as 0.
  const double radius = std::max(0.0, std::min({cornerRadius, rect.width / 2, rect.height / 2}));
  const Rect inner = rect.Inflated(-radius);
  const std::array<Point, 4> centers{inner.TopLeft(), Point{inner.Right(), inner.y},
                                     inner.BottomRight(), Point{inner.x, inner.Bottom()}};
  // Without a radius the centres are the rectangle's own corners.
  if (radius == 0) return {centers.begin(), centers.end()};
  std::vector<Point> outline;
  for (int corner = 0; corner < 4; ++corner) {
    for (int step = 0; step <= kStepsPerCorner; ++step) {
      // Each corner sweeps a quarter turn about its centre, both ends included: the first from 180
      // to 270 degrees, the last from 450 to 540. That makes 4 * 11 = 44 points.
      const double degrees = 180 + 90 * (corner + static_cast<double>(step) / kStepsPerCorner);
      outline.push_back(OnCircle(centers[corner], radius, degrees));
    }
  }
  return outline;
}

Canvas::Canvas(Size size)
    : clipper_({0, 0, static_cast<double>(size.width), static_cast<double>(size.height)}),
      list_{size} {}

bool Canvas::CouldShow(const Rect& pixels) const { return clipper_.Bounds().Intersects(pixels); }

void Canvas::Draw(const Picture& picture, const Paint& paint) {
  const Rect& from = picture.source;
  const Rect& to = picture.bounds;
  if (picture.flat) {
    // A flat picture is painted as one colour without its image, drawn in by the width of one
    // source pixel: 10 source pixels over 20 units take 2 units off each side.
    const Rect inside = to.Inflated(-to.width / from.width);
    const std::array corners{inside.TopLeft(), Point{inside.Right(), inside.y},
                             inside.BottomRight(), Point{inside.x, inside.Bottom()}};
    return Fill(corners, *picture.flat, paint);
  }
  if (!picture.image || paint.alpha < kFaintest || !CouldShow(paint.matrix.Apply(to))) return;
  const std::array<Corner, 4> quad{
      Corner{paint.matrix.Apply(to.TopLeft()), from.TopLeft()},
      Corner{paint.matrix.Apply(Point{to.Right(), to.y}), {from.Right(), from.y}},
      Corner{paint.matrix.Apply(to.BottomRight()), from.BottomRight()},
      Corner{paint.matrix.Apply(Point{to.x, to.Bottom()}), {from.x, from.Bottom()}}};
  // The less shrunken direction decides, so that a squashed picture stays sharp.
  const Matrix& m = paint.matrix;
  // hypot gives the length on the screen of one unit along each axis, so turning a picture does
  // not change its density: 400 source pixels over 100 units at scale 2 give 400 / 200 = 2.
  const double density = std::min(from.width / (to.width * std::hypot(m.a, m.b)),
                                  from.height / (to.height * std::hypot(m.c, m.d)));
  Add(picture.image, HalvingsFor(density), quad, paint.alpha, paint.tint);
}

void Canvas::Draw(std::span<const Mesh> meshes, const Paint& paint) {
  // One choice for all the meshes, so that neighbouring triangles of a figure are equally sharp.
  const int halvings = HalvingsFor(DensityOf(meshes) / ScaleOf(paint.matrix));
  for (const Mesh& mesh : meshes) {
    const double alpha = paint.alpha * mesh.alpha;
    if (!mesh.image || alpha < kFaintest) continue;
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
      std::array<Corner, 3> triangle;
      for (std::size_t k = 0; k < triangle.size(); ++k) {
        const Mesh::Vertex& vertex = mesh.vertices[mesh.indices[i + k]];
        triangle[k] = {paint.matrix.Apply(vertex.position), vertex.source};
      }
      Add(mesh.image, halvings, triangle, alpha, paint.tint);
    }
  }
}

void Canvas::Fill(std::span<const Point> outline, Rgb color, const Paint& paint) {
  if (paint.alpha < kFaintest) return;
  // The outline itself serves as a clip, and Add cuts a plain box down to it. The box is measured
  // after the push, so it is no larger than what can show. Nothing may return between here and the
  // pop, or the clip would stay for later drawing.
  clipper_.Push(outline, paint.matrix);
  const Rect box = clipper_.Bounds();
  const std::array<Corner, 4> quad{Corner{box.TopLeft()}, Corner{{box.Right(), box.y}},
                                   Corner{box.BottomRight()}, Corner{{box.x, box.Bottom()}}};
  Add(nullptr, 0, quad, paint.alpha, Multiply(color, paint.tint));
  clipper_.Pop();
}

void Canvas::FillRing(Point center, double innerRadius, double outerRadius, Rgb color,
                      const Paint& paint) {
  constexpr int kSteps = 64;
  const double scale = ScaleOf(paint.matrix);
  // Also keeps the division by the scale below from a zero; written this way, the test refuses NaN
  // too.
  if (paint.alpha < kFaintest || !(scale > 0) || outerRadius <= innerRadius) return;
  // Three bands: fading in, solid and fading out. A ring thinner than a pixel is fainter instead.
  const double width = outerRadius - innerRadius;
  const double halfPixel = 0.5 / scale;
  // At scale 1, radii of 10 and 10.4 give an inset of 0.2 and a solid coverage of 0.4. The circles
  // are then 9.5, 10.2, 10.2 and 10.9, so the middle band has no width and only the two fades
  // remain.
  const double inset = std::min(halfPixel, width / 2);
  const double solid = std::min(1.0, width * scale);
  const bool hollow = innerRadius > 0;
  const std::array radii{std::max(0.0, innerRadius - halfPixel), hollow ? innerRadius + inset : 0,
                         outerRadius - inset, outerRadius + halfPixel};
  const std::array coverages{0.0, solid, solid, 0.0};
  const auto corner = [&](std::size_t circle, int step) {
    // The remainder brings the last step back to exactly the first point, so the ring closes
    // without a seam.
    const Point point = OnCircle(center, radii[circle], 360.0 * (step % kSteps) / kSteps);
    return Corner{paint.matrix.Apply(point), {}, coverages[circle]};
  };
  // Without a hole there is no inner edge to fade: the first band is left out, and the solid one
  // starts at the centre.
  for (std::size_t band = hollow ? 0 : 1; band + 1 < radii.size(); ++band) {
    for (int step = 0; step < kSteps; ++step) {
      const std::array quad{corner(band, step), corner(band + 1, step), corner(band + 1, step + 1),
                            corner(band, step + 1)};
      Add(nullptr, 0, quad, paint.alpha, Multiply(color, paint.tint));
    }
  }
}

void Canvas::PushClip(std::span<const Point> outline, const Matrix& matrix) {
  clipper_.Push(outline, matrix);
}

void Canvas::PopClip() { clipper_.Pop(); }

DrawList Canvas::Finish() && { return std::move(list_); }

void Canvas::Add(const std::shared_ptr<const Image>& image, int halvings,
                 std::span<const Corner> polygon, double alpha, Rgb color) {
  // A polygon without an image has no source size, and dividing by 1 leaves its coordinates as
  // they are.
  const double width = image ? image->Width() : 1;
  const double height = image ? image->Height() : 1;
  const auto append = [&](std::span<const Corner> piece) {
    // The buffer is a member so that its storage is reused, and it is emptied for each piece that
    // the clipper hands back.
    piece_.clear();
    for (const Corner& corner : piece) {
      const double opacity = std::min(alpha, 1.0) * std::max(corner.coverage, 0.0);
      // Colours are multiplied by the opacity along with the alpha: a red of 200 at opacity 0.5 is
      // stored as 100, with an alpha of 127.5 rounded to 128.
      const auto channel = [&](Rgb value) {
        return static_cast<std::uint8_t>(Rounded((value & 0xFF) * opacity));
      };
      piece_.push_back(
          {static_cast<float>(corner.position.x),
           static_cast<float>(corner.position.y),
           static_cast<float>(corner.source.x / width),
           static_cast<float>(corner.source.y / height),
           {channel(color >> 16), channel(color >> 8), channel(color), channel(0xFF)}});
    }
    list_.Add(image, halvings, piece_);
  };
  clipper_.Clip(polygon, std::cref(append));
}

}  // namespace platform
