// Canvas, clipper and renderer together, judged by the pixels that come out.
#include "platform/sdl/Renderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "platform/display/Canvas.h"
#include "platform/headless/HeadlessDevice.h"

namespace platform {
namespace {

using Rgba = std::array<std::uint8_t, 4>;
constexpr Size kSize{100, 100};
constexpr Rect kAll{0, 0, 100, 100};
constexpr Rgba kOpaqueWhite{255, 255, 255, 255};

class Painted : public Image {
 public:
  Painted(int side, std::function<Rgba(int, int)> paint) : side_(side), paint_(std::move(paint)) {}
  int Width() const override { return side_; }
  int Height() const override { return side_; }
  std::shared_ptr<const Pixels> Load() const override {
    ++loads;
    Pixels pixels{side_, side_};
    for (int i = 0; i < side_ * side_; ++i) {
      for (const std::uint8_t channel : paint_(i % side_, i / side_))
        pixels.rgba.push_back(channel);
    }
    return std::make_shared<Pixels>(std::move(pixels));
  }

  mutable int loads = 0;

 private:
  int side_;
  std::function<Rgba(int, int)> paint_;
};

Picture Whole(const std::shared_ptr<const Image>& image, const Rect& bounds) {
  return {image, {0, 0, 1.0 * image->Width(), 1.0 * image->Height()}, bounds};
}

std::shared_ptr<Painted> Plain(Rgba color) {
  return std::make_shared<Painted>(4, [=](int, int) { return color; });
}

void ExpectColor(const Pixels& pixels, int x, int y, Rgba expected) {
  for (int k = 0; k < 4; ++k) {
    EXPECT_NEAR(pixels.rgba[4 * (y * pixels.width + x) + k], expected[k], 2) << x << ", " << y;
  }
}

class Rendering : public testing::Test {
 protected:
  DrawList Finish() { return std::exchange(canvas, Canvas(kSize)).Finish(); }
  Pixels Shot() { return device.Shot(Finish()); }

  // The area that white covers, and how many pixels it covers in part.
  std::pair<double, int> Coverage() {
    const Pixels pixels = Shot();
    std::pair<double, int> sum;
    for (std::size_t i = 0; i < pixels.rgba.size(); i += 4) {
      sum.first += pixels.rgba[i] / 255.0;
      sum.second += pixels.rgba[i] % 255 != 0 ? 1 : 0;
    }
    return sum;
  }

  HeadlessDevice device{{.size = kSize, .drawsFrames = true}};
  Canvas canvas{kSize};
};

TEST_F(Rendering, TurnsFadesAndTintsWithoutDarkFringes) {
  const auto topLeft = std::make_shared<Painted>(
      8, [](int x, int y) { return x < 4 && y < 4 ? kOpaqueWhite : Rgba{}; });
  canvas.Fill(RoundedOutline(kAll), 0xFF0000, {});
  canvas.Draw(Whole(topLeft, {-50, -50, 100, 100}),
              {Matrix::Compose({50, 50}, 1, 1, 90), 0.5, 0xFFFF00});
  const Pixels shot = Shot();
  ExpectColor(shot, 75, 25, {255, 128, 0, 255});
  ExpectColor(shot, 25, 25, {255, 0, 0, 255});
  for (int x = 40; x < 60; ++x) EXPECT_GE(shot.rgba[4 * (25 * 100 + x)], 254) << x;
}

TEST_F(Rendering, MasksAndShapesCoverTheirAreaWithSmoothEdges) {
  constexpr double kPi = std::numbers::pi;
  const Picture white = Whole(Plain(kOpaqueWhite), kAll);
  const Matrix turnedAndMirrored = Matrix::Compose({50, 50}, -1, 1, 20);
  const auto expectSmooth = [&](double area) {
    const auto [covered, partly] = Coverage();
    EXPECT_NEAR(covered, area, 12);
    EXPECT_GT(partly, 40);
  };

  canvas.PushClip(RoundedOutline({-30, -20, 60, 40}, 15), turnedAndMirrored);
  canvas.Draw(white, {});
  expectSmooth(60 * 40 - (4 - kPi) * 15 * 15);

  canvas.PushClip(RoundedOutline({0, 0, 50, 100}), {});
  canvas.PushClip(RoundedOutline({-30, -30, 60, 60}), turnedAndMirrored);
  canvas.Draw(white, {});
  canvas.PopClip();
  canvas.Fill(RoundedOutline({40, 0, 60, 5}), kWhite, {});
  expectSmooth(60 * 30 + 10 * 5);

  canvas.FillRing({}, 15, 20, kWhite, {Matrix::Compose({50, 50}, 2, 2, 0)});
  expectSmooth(kPi * (40 * 40 - 30 * 30));

  canvas.PushClip(RoundedOutline(kAll), Matrix::Compose({}, 0, 0, 0));
  canvas.Draw(white, {});
  EXPECT_TRUE(Finish().batches.empty());
}

TEST_F(Rendering, ThinLinesSurviveAtSmallScales) {
  const auto lines =
      std::make_shared<Painted>(800, [](int x, int) { return x % 4 == 1 ? kOpaqueWhite : Rgba{}; });
  canvas.Draw(Whole(lines, kAll), {});
  ExpectColor(Shot(), 50, 50, {64, 64, 64, 255});
}

TEST_F(Rendering, ASnapshotKeepsItsTransparencyAndCanHoldAnother) {
  canvas.Fill(RoundedOutline({0, 0, 50, 50}), 0x00FF00, {.alpha = 0.5});
  const auto inner = device.Snapshot(Finish());
  canvas.Draw(Whole(inner, kAll), {});
  const auto outer = device.Snapshot(Finish());
  canvas.Fill(RoundedOutline(kAll), 0x0000FF, {});
  canvas.Draw(Whole(outer, kAll), {});
  const Pixels shot = Shot();
  ExpectColor(shot, 25, 25, {0, 128, 127, 255});
  ExpectColor(shot, 25, 75, {0, 0, 255, 255});
}

TEST_F(Rendering, RepairingTheChangedTilesGivesTheSamePictureAsPaintingAll) {
  const Picture noise =
      Whole(std::make_shared<Painted>(16,
                                      [](int x, int y) {
                                        return Rgba{static_cast<std::uint8_t>(x * 13),
                                                    static_cast<std::uint8_t>(y * 13), 0, 200};
                                      }),
            kAll);
  const Picture spot = Whole(Plain(kOpaqueWhite), {0, 0, 9, 9});
  const Picture otherSpot = Whole(Plain({0, 0, 255, 255}), spot.bounds);
  const auto scene = [&](Point moving, const Picture& below, const Picture& above) {
    canvas.PushClip(RoundedOutline(kAll, 30), {});
    canvas.Draw(noise, {Matrix::Compose({10, -10}, 1, 1, 10)});
    canvas.Draw(spot, {Matrix::Compose(moving, 1, 1, 30), 0.5});
    canvas.Draw(below, {Matrix::Translation({70, 70})});
    canvas.Draw(above, {Matrix::Translation({70, 70})});
    return Finish();
  };
  Damage damage;
  DrawList painted = scene({10, 10}, spot, otherSpot);
  damage.Compare(painted);
  for (const DrawList& next : {scene({30, 40}, spot, otherSpot), scene({30, 40}, otherSpot, spot),
                               scene({-50, 0}, spot, spot)}) {
    damage.Compare(next);
    EXPECT_LE(damage.ChangedPart(), 0.25);
    for (const auto& batch : damage.Repair(next).batches) painted.batches.push_back(batch);
    const Bytes repaired = device.Shot(painted).rgba;
    EXPECT_TRUE(std::ranges::equal(repaired, device.Shot(next).rgba,
                                   [](int a, int b) { return std::abs(a - b) <= 2; }));
  }
}

TEST_F(Rendering, DrawsOnlyChangesAndKeepsOnlyTexturesThatAreWanted) {
  const auto passing = Plain(kOpaqueWhite);
  const auto pinned = Plain(kOpaqueWhite);
  const auto unseen = Plain(kOpaqueWhite);
  const auto show = [&](double x) {
    canvas.Draw(Whole(passing, {x, 0, 9, 9}), {});
    canvas.Draw(Whole(pinned, {x, 9, 9, 9}), {});
    canvas.Draw(Whole(unseen, {100, 0, 9, 9}), {});
    canvas.Draw(Whole(unseen, kAll), {.alpha = 0});
    device.Show(Finish());
    return std::array{device.Recorded().framesDrawn, passing->loads, pinned->loads, unseen->loads};
  };
  device.Preload({pinned});
  EXPECT_EQ(show(0), (std::array{1, 1, 1, 0}));
  EXPECT_EQ(show(0), (std::array{1, 1, 1, 0}));
  EXPECT_EQ(show(1), (std::array{2, 1, 1, 0}));
  for (int frame = 0; frame <= TextureCache::kIdleFrames; ++frame) device.WaitForFrame();
  EXPECT_EQ(show(2), (std::array{3, 2, 1, 0}));
  device.Unload({pinned});
  EXPECT_EQ(show(3), (std::array{4, 2, 2, 0}));
}

}  // namespace
}  // namespace platform
