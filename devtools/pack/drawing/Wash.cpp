/*
 * Gives a raster the look of watercolour on paper. For each pixel, Washed fetches a colour from a
 * slightly displaced spot, which makes edges waver, and then tones it with slow pools of pigment
 * and fine paper grain. The textures are gradient noise computed from fixed seeds and positions in
 * the drawing, so the same raster comes out the same each time. Slow textures go through a coarse
 * Field, while the grain is sampled at each pixel.
 */
#include "pack/drawing/Wash.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace pack {
namespace {

struct Texture {
  float frequency;  // waves a unit
  int octaves;
  std::uint32_t seed;
};

// Sample adds the octave to the seed, so these four use 4 to 6, 40 to 42, 11 to 14 and 2 to 3.
// Overlapping seeds would make octaves of different textures share their slopes.
constexpr Texture kWaverAcross{0.03F, 3, 4};
constexpr Texture kWaverDown{0.03F, 3, 40};
constexpr Texture kPigment{0.014F, 4, 11};
// One wave is about 1.8 units, less than the 2 units between the samples of a Field at density 2,
// so a Field would lose the grain.
constexpr Texture kPaper{0.55F, 2, 2};

// The digest of a print holds none of these numbers, only kFinishVersion, which has to change with
// them for cached prints to be made anew.
constexpr float kWaverUnits = 2.25F;
constexpr float kPaperDepth = 0.08F;
// Pigment thins red and green more than blue, which leaves cool pools in the snow.
constexpr std::array kPigmentDepth{0.1F, 0.09F, 0.05F};
constexpr std::array kBrightness{0.99F, 0.99F, 1.F};

constexpr int kFieldStep = 4;  // pixels between samples of the slow textures

float Mix(float a, float b, float t) { return a + (b - a) * t; }

// How steeply a lattice point's own random slope rises towards (dx, dy).
float Slope(int x, int y, std::uint32_t seed, float dx, float dy) {
  // Unsigned arithmetic wraps, so negative lattice points hash just as well.
  std::uint32_t hash = x * 0x27D4EB2DU ^ y * 0x165667B1U ^ seed * 0x9E3779B9U;
  hash = (hash ^ hash >> 15) * 0x85EBCA6BU;
  hash = (hash ^ hash >> 13) * 0xC2B2AE35U;
  // Maps 0 to -1 and 255 to 1.
  const auto signedByte = [](std::uint32_t bits) { return float(bits & 0xFF) / 127.5F - 1; };
  return 1.25F * (signedByte(hash >> 24) * dx + signedByte(hash >> 16) * dy);
}

// Blends the slopes of the four lattice points around (x, y). Neighbouring cells share corners,
// and the eased weights u and v flatten out there, so no seams show: dx = 0.25 gives u = 0.0625 *
// 2.5 = 0.156.
float Noise(float x, float y, std::uint32_t seed) {
  const int left = int(std::floor(x));
  const int top = int(std::floor(y));
  const float dx = x - float(left);
  const float dy = y - float(top);
  const float u = dx * dx * (3 - 2 * dx);
  const float v = dy * dy * (3 - 2 * dy);
  return Mix(Mix(Slope(left, top, seed, dx, dy), Slope(left + 1, top, seed, dx - 1, dy), u),
             Mix(Slope(left, top + 1, seed, dx, dy - 1),
                 Slope(left + 1, top + 1, seed, dx - 1, dy - 1), u),
             v);
}

// Roughly -1 to 1.
float Sample(const Texture& texture, const Raster& raster, int x, int y) {
  // Positions count from the drawing's origin and in units, so neither the crop nor the density
  // moves the pattern. Each octave is twice as fine and half as strong as the one before.
  const float perPixel = texture.frequency / float(raster.density);
  float sum = 0;
  for (int octave = 0; octave < texture.octaves; ++octave) {
    const auto fineness = float(1 << octave);
    sum += Noise(float(raster.left + x) * perPixel * fineness,
                 float(raster.top + y) * perPixel * fineness, texture.seed + octave) /
           fineness;
  }
  return sum;
}

// A slow texture, sampled coarsely and filled in between.
class Field {
 public:
  Field(const Texture& texture, const Raster& raster)
      : columns_(raster.pixels.width / kFieldStep + 2) {
    for (int row = 0; row < raster.pixels.height / kFieldStep + 2; ++row) {
      for (int column = 0; column < columns_; ++column) {
        values_.push_back(Sample(texture, raster, column * kFieldStep, row * kFieldStep));
      }
    }
  }

  float At(int x, int y) const {
    const float* above = &values_[y / kFieldStep * columns_ + x / kFieldStep];
    const float* below = above + columns_;
    const float u = float(x % kFieldStep) / kFieldStep;
    return Mix(Mix(above[0], above[1], u), Mix(below[0], below[1], u),
               float(y % kFieldStep) / kFieldStep);
  }

 private:
  int columns_;
  std::vector<float> values_;
};

std::array<float, 4> ColourAt(const platform::Pixels& pixels, float x, float y) {
  // Stops short of the last pixel so that a right and a lower neighbour exist: at width 100, x
  // ends at 98.999 and reads 98 and 99. The picture has to be at least two pixels each way.
  x = std::clamp(x, 0.F, float(pixels.width) - 1.001F);
  y = std::clamp(y, 0.F, float(pixels.height) - 1.001F);
  const std::uint8_t* above = &pixels.rgba[(int(y) * pixels.width + int(x)) * 4];
  const std::uint8_t* below = above + pixels.width * 4;
  std::array<float, 4> colour{};
  // Skips the blending where the four pixels are clear, as in the margin.
  if ((above[3] | above[7] | below[3] | below[7]) == 0) return colour;
  const float u = x - float(int(x));
  const float v = y - float(int(y));
  for (int channel = 0; channel < 4; ++channel) {
    colour[channel] = Mix(Mix(above[channel], above[channel + 4], u),
                          Mix(below[channel], below[channel + 4], u), v);
  }
  return colour;
}

}  // namespace

Raster Washed(const Raster& raster) {
  const Field across(kWaverAcross, raster), down(kWaverDown, raster), pigment(kPigment, raster);
  const float waver = kWaverUnits * float(raster.density);
  // Reads from the original and writes to a copy, since a displaced read may land on a pixel that
  // is already done.
  Raster washed = raster;
  std::uint8_t* pixel = washed.pixels.rgba.data();
  for (int y = 0; y < raster.pixels.height; ++y) {
    for (int x = 0; x < raster.pixels.width; ++x, pixel += 4) {
      const auto colour = ColourAt(raster.pixels, float(x) + waver * across.At(x, y),
                                   float(y) + waver * down.At(x, y));
      const float paper = colour[3] > 0 ? 1 + kPaperDepth * Sample(kPaper, raster, x, y) : 0;
      const float pool = pigment.At(x, y);
      for (int channel = 0; channel < 3; ++channel) {
        const float tone = paper * (kBrightness[channel] + kPigmentDepth[channel] * pool);
        // Colours are premultiplied and must not exceed alpha, so the tone stops at 1. With paper
        // 0.96 and pool -0.5, red is scaled by 0.96 * 0.94 = 0.902 and 200 becomes 180, while
        // blue, scaled by 0.936, becomes 187.
        pixel[channel] = std::uint8_t(std::lrint(colour[channel] * std::min(tone, 1.F)));
      }
      pixel[3] = std::uint8_t(std::lrint(colour[3]));
    }
  }
  return washed;
}

}  // namespace pack
