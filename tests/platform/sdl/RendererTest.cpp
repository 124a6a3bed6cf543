// Canvas, clipper and renderer together, judged by the pixels that come out.
#include "platform/sdl/Renderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "platform/display/Canvas.h"
#include "platform/display/Veils.h"
#include "platform/headless/HeadlessDevice.h"

namespace platform {
namespace {

using Rgba = std::array<std::uint8_t, 4>;
constexpr Size kSize{100, 100};
constexpr Rect kAll{0, 0, 100, 100};
constexpr Rgba kOpaqueWhite{255, 255, 255, 255};

// A square image whose pixels come from a function. It counts its loads, which shows when the
// renderer has thrown pixels away and had to ask for them again.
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

// Uses the entire image as the source, stretched to the given bounds.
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
  // Leaves a new canvas behind, so a test can go on with its next drawing, and any clip that was
  // not popped is gone.
  DrawList Finish() { return std::exchange(canvas, Canvas(kSize)).Finish(); }
  Pixels Shot() { return device.Shot(Finish()); }

  // The area that white covers, and how many pixels it covers in part.
  std::pair<double, int> Coverage() {
    const Pixels pixels = Shot();
    std::pair<double, int> sum;
    for (std::size_t i = 0; i < pixels.rgba.size(); i += 4) {
      sum.first += pixels.rgba[i] / 255.0;
      // White on black gives 0 or 255 in full pixels, and both leave no remainder. Any other value
      // is a smoothed edge.
      sum.second += pixels.rgba[i] % 255 != 0 ? 1 : 0;
    }
    return sum;
  }

  HeadlessDevice device{{.size = kSize, .drawsFrames = true}};
  Canvas canvas{kSize};
};

TEST_F(Rendering, TurnsFadesAndTintsWithoutDarkFringes) {
  // Only the top left quarter is white. The rest is clear, but its colour channels are black, and
  // that black must not bleed into the edge.
  const auto topLeft = std::make_shared<Painted>(
      8, [](int x, int y) { return x < 4 && y < 4 ? kOpaqueWhite : Rgba{}; });
  canvas.Fill(RoundedOutline(kAll), 0xFF0000, {});
  canvas.Draw(Whole(topLeft, {-50, -50, 100, 100}),
              {Matrix::Compose({50, 50}, 1, 1, 90), 0.5, 0xFFFF00});
  const Pixels shot = Shot();
  // The quarter turn brings the white quarter to the top right. Tinted yellow at half strength
  // over red it keeps full red and gains 128 green.
  ExpectColor(shot, 75, 25, {255, 128, 0, 255});
  ExpectColor(shot, 25, 25, {255, 0, 0, 255});
  // These points cross the edge at x 50. Red is full on both sides of it, so any dip would be the
  // black of the clear pixels.
  for (int x = 40; x < 60; ++x) EXPECT_GE(shot.rgba[4 * (25 * 100 + x)], 254) << x;
}

TEST_F(Rendering, AFlatPictureFillsWhatLiesWithinItsClearFrameAndCanVeilTheScreen) {
  Picture flat = Whole(Plain(kOpaqueWhite), {10, 10, 40, 40});
  flat.flat = 0x00FF00;
  canvas.Fill(RoundedOutline(kAll), 0xFF0000, {});
  canvas.Draw(flat, {});  // its frame takes one of its four pixels on each side: 10 units
  const Pixels shot = Shot();
  ExpectColor(shot, 21, 21, {0, 255, 0, 255});
  ExpectColor(shot, 18, 30, {255, 0, 0, 255});

  // Each of the 12 pixels is 12.5 units wide, so without its frame the picture still reaches from
  // -12.5 to 112.5, past every side of the screen.
  Picture veil = Whole(std::make_shared<Painted>(12, [](int, int) { return kOpaqueWhite; }),
                       {-25, -25, 150, 150});
  veil.flat = 0x000000;
  canvas.Fill(RoundedOutline(kAll), 0xFF0000, {});
  canvas.Draw(veil, {.alpha = 0.5});
  const DrawList veiled = Finish();
  // A flat picture is drawn without a texture, and LiftVeils works on such a batch.
  EXPECT_EQ(veiled.batches.back().image, nullptr);
  EXPECT_TRUE(LiftVeils(veiled));
  ExpectColor(device.Shot(veiled), 50, 50, {128, 0, 0, 255});
}

TEST_F(Rendering, MasksAndShapesCoverTheirAreaWithSmoothEdges) {
  constexpr double kPi = std::numbers::pi;
  const Picture white = Whole(Plain(kOpaqueWhite), kAll);
  // Turning and mirroring leave areas as they are, so the expected sizes come from the plain
  // outlines.
  const Matrix turnedAndMirrored = Matrix::Compose({50, 50}, -1, 1, 20);
  const auto expectSmooth = [&](double area) {
    const auto [covered, partly] = Coverage();
    EXPECT_NEAR(covered, area, 12);
    EXPECT_GT(partly, 40);
  };

  canvas.PushClip(RoundedOutline({-30, -20, 60, 40}, 15), turnedAndMirrored);
  canvas.Draw(white, {});
  // Each rounded corner loses a square of side 15 less a quarter circle, so all four lose (4 - pi)
  // * 15 * 15, about 193 of 2400.
  expectSmooth(60 * 40 - (4 - kPi) * 15 * 15);

  canvas.PushClip(RoundedOutline({0, 0, 50, 100}), {});
  // Clips add up: the square turns about (50, 50) and the first clip ends at x 50, so just half of
  // it is left, 60 * 30.
  canvas.PushClip(RoundedOutline({-30, -30, 60, 60}), turnedAndMirrored);
  canvas.Draw(white, {});
  canvas.PopClip();
  // After the pop the first clip still holds, and it cuts this bar from 60 units to 10.
  canvas.Fill(RoundedOutline({40, 0, 60, 5}), kWhite, {});
  expectSmooth(60 * 30 + 10 * 5);

  canvas.FillRing({}, 15, 20, kWhite, {Matrix::Compose({50, 50}, 2, 2, 0)});
  // Scale 2 doubles both radii, from 15 and 20 to 30 and 40.
  expectSmooth(kPi * (40 * 40 - 30 * 30));

  canvas.PushClip(RoundedOutline(kAll), Matrix::Compose({}, 0, 0, 0));
  canvas.Draw(white, {});
  // A clip of no size must leave no batch at all, rather than batches that paint nothing.
  EXPECT_TRUE(Finish().batches.empty());
}

TEST_F(Rendering, ThinLinesSurviveAtSmallScales) {
  const auto lines =
      std::make_shared<Painted>(800, [](int x, int) { return x % 4 == 1 ? kOpaqueWhite : Rgba{}; });
  canvas.Draw(Whole(lines, kAll), {});
  // Each screen pixel stands for 8 columns of the image, 2 of them white, so the right grey is 255
  // / 4, about 64. Sampling the full size directly could hit or miss the lines.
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
  // Half green over blue. If either snapshot applied the transparency a second time, green would
  // be well below 128.
  ExpectColor(shot, 25, 25, {0, 128, 127, 255});
  ExpectColor(shot, 25, 75, {0, 0, 255, 255});
}

// A scene of many tiles: a backdrop, a wall with a window in it, and small things behind and
// before.
class Layers : public Rendering {
 protected:
  static constexpr Size kScreen{330, 330};
  static constexpr Rect kScreenArea{0, 0, 330, 330};

  // The first small square shows only where the wall lets it, which is how tests hide it or bring
  // it out. The last two lie in exactly the same place, so the flag changes nothing but which one
  // is seen.
  DrawList Scene(Point behindWall, const Paint& wallPaint, bool blueOnTop = true) {
    Canvas scene(kScreen);
    scene.PushClip(RoundedOutline(kScreenArea, 60), {});
    scene.Draw(backdrop_, {});
    scene.Draw(white_, {Matrix::Compose(behindWall, 1, 1, 30), 0.5});
    scene.Draw(wall_, wallPaint);
    scene.Draw(blueOnTop ? white_ : blue_, {Matrix::Translation({270, 270})});
    scene.Draw(blueOnTop ? blue_ : white_, {Matrix::Translation({270, 270})});
    return std::move(scene).Finish();
  }

  // The scene, with flat black over all or part of it, and one more thing above that.
  DrawList Veiled(const Rect& veil, double alpha) {
    // The veil comes from a canvas of its own and its batches are appended, so they stay above the
    // scene and are not joined to its batches.
    DrawList scene = Scene({160, 160}, {.alpha = 0.9});
    Canvas above(kScreen);
    above.Fill(RoundedOutline(veil), 0x000000, {.alpha = alpha});
    above.Draw(white_, {Matrix::Translation({100, 100})});
    for (DrawList::Batch& batch : std::move(above).Finish().batches) {
      scene.batches.push_back(std::move(batch));
    }
    return scene;
  }

  Tiling Tile(const DrawList& drawing) {
    // One map for each batch, in the same order. The maps are pointed to and not copied.
    std::vector<const OpacityMap*> maps;
    maps.reserve(drawing.batches.size());
    for (const DrawList::Batch& batch : drawing.batches) {
      maps.push_back(&device.StartedRenderer().Textures().OpacityOf(batch.image, batch.halvings));
    }
    return {drawing, maps};
  }

  // A snapshot is drawn polygon by polygon, and premultiplied colours are those over black.
  void ExpectToLookLike(const DrawList& drawing, const Pixels& shot) {
    const Bytes plain = device.Snapshot(drawing)->Load()->rgba;
    int wrong = 0;
    for (std::size_t i = 0; i < plain.size(); ++i) {
      // A shot is opaque, so its alpha is compared with 255 and not with the snapshot's.
      wrong += std::abs(shot.rgba[i] - (i % 4 == 3 ? 255 : plain[i])) > 3 ? 1 : 0;
    }
    EXPECT_EQ(wrong, 0);
  }

 private:
  static Rgba Ramp(int x, int y) {
    return {static_cast<std::uint8_t>(x * 13), static_cast<std::uint8_t>(y * 13), 0, 255};
  }
  static Rgba Wall(int x, int y) {
    // The image has two pixels to a unit, so the window reaches from about 100 to 230 in the
    // scene, around the middle at 165.
    const bool isWindow = std::abs(x - 330) < 130 && std::abs(y - 330) < 130;
    return isWindow ? Rgba{} : Rgba{90, 40, 200, 255};
  }

  const Picture backdrop_ = Whole(std::make_shared<Painted>(16, Ramp), kScreenArea);
  const Picture wall_ = Whole(std::make_shared<Painted>(660, Wall), kScreenArea);
  const Picture white_ = Whole(Plain(kOpaqueWhite), {0, 0, 9, 9});
  const Picture blue_ = Whole(Plain({0, 0, 255, 255}), white_.bounds);
};

TEST_F(Layers, LeavingOutWhatIsClearOrCoveredDoesNotChangeThePicture) {
  // The four walls are opaque, slightly clear, moved by fractions of a pixel, and mirrored, turned
  // and tinted. Each gives other limits to what it covers.
  for (const Paint& wall : {Paint{}, Paint{.alpha = 0.9}, Paint{Matrix::Translation({27.3, -3.6})},
                            Paint{Matrix::Compose({300, 60}, -0.8, 0.7, -20), 1, 0x80FF80}}) {
    const DrawList scene = Scene({160, 160}, wall);
    ExpectToLookLike(scene, device.Shot(scene));
  }
}

TEST_F(Layers, AVeilOverTheWholeScreenDarkensWhatIsBeneathItInsteadOfBeingPainted) {
  for (const double alpha : {0.45, 1.0}) {
    const DrawList scene = Veiled(kScreenArea, alpha);
    const std::optional<DrawList> lifted = LiftVeils(scene);
    ASSERT_TRUE(lifted);
    EXPECT_TRUE(std::ranges::all_of(
        lifted->batches, [](const DrawList::Batch& batch) { return batch.image != nullptr; }));
    // An opaque veil hides everything below it, so just the one small square above is left. At
    // 0.45 the scene has to stay, only darker.
    EXPECT_EQ(lifted->batches.size() == 1, alpha == 1.0);
    ExpectToLookLike(scene, device.Shot(scene));
  }
  // This veil leaves 30 units uncovered at the right, so it has to be painted like anything else.
  EXPECT_FALSE(LiftVeils(Veiled({0, 0, 300, 330}, 0.45)));
}

TEST_F(Layers, OnlyTilesThatLookDifferentArePaintedAgain) {
  // The first frame paints every tile. Moving the square within the window touches 2, swapping the
  // top squares 1, and slipping behind the wall 1, the tile it left. A move made wholly behind the
  // wall touches none.
  const struct {
    DrawList scene;
    int changedTiles;
  } frames[] = {{Scene({140, 140}, {}), 11 * 11},
                {Scene({175, 140}, {}), 2},
                {Scene({175, 140}, {}, false), 1},
                {Scene({45, 140}, {}, false), 1},  // it leaves the window
                {Scene({45, 175}, {}, false), 0}};
  Damage damage;
  // Gathers the coats of all frames on top of each other, as a screen would. A tile wrongly left
  // out would still show an earlier frame.
  DrawList painted{kScreen};
  for (const auto& [scene, changedTiles] : frames) {
    const Tiling tiling = Tile(scene);
    const std::vector<bool> changed = damage.ChangedTiles(tiling);
    EXPECT_EQ(std::ranges::count(changed, true), changedTiles);
    const auto [ground, rest] = tiling.Paint(changed);
    // The order matters, because the rest is painted over the ground.
    for (const DrawList* coat : {&ground, &rest}) {
      painted.batches.insert(painted.batches.end(), coat->batches.begin(), coat->batches.end());
    }
    ExpectToLookLike(scene, *device.Snapshot(painted)->Load());
  }
}

TEST_F(Rendering, DrawsOnlyChangesAndKeepsOnlyTexturesThatAreWanted) {
  const auto passing = Plain(kOpaqueWhite);
  const auto pinned = Plain(kOpaqueWhite);
  const auto unseen = Plain(kOpaqueWhite);
  // One picture lies just beyond the right edge and the same one is drawn fully transparent, so it
  // should never be loaded.
  const auto show = [&](double x) {
    canvas.Draw(Whole(passing, {x, 0, 9, 9}), {});
    canvas.Draw(Whole(pinned, {x, 9, 9, 9}), {});
    canvas.Draw(Whole(unseen, {100, 0, 9, 9}), {});
    canvas.Draw(Whole(unseen, kAll), {.alpha = 0});
    device.Show(Finish());
    return std::array{device.Recorded().framesDrawn, passing->loads, pinned->loads, unseen->loads};
  };
  device.Preload({pinned});
  device.WaitForFrame();
  EXPECT_EQ(show(0), (std::array{1, 1, 1, 0}));
  // The same drawing again is not painted, so the count of frames stays at 1.
  EXPECT_EQ(show(0), (std::array{1, 1, 1, 0}));
  EXPECT_EQ(show(1), (std::array{2, 1, 1, 0}));
  for (int frame = 0; frame <= TextureCache::kIdleFrames; ++frame) device.WaitForFrame();
  // After more idle frames than allowed the passing picture is loaded again, while the preloaded
  // one was held.
  EXPECT_EQ(show(2), (std::array{3, 2, 1, 0}));
  device.Unload({pinned});
  // Unloading gives up the preloaded texture, so it is loaded a second time. The passing one was
  // in use a moment ago and stays.
  EXPECT_EQ(show(3), (std::array{4, 2, 2, 0}));
}

TEST_F(Rendering, AMiniatureStandsInForAPictureThatHasMadeWayButNeverInAShot) {
  constexpr int kSide = 100;
  const auto stripes = [](int x, int) { return x % 2 == 0 ? kOpaqueWhite : Rgba{0, 0, 0, 255}; };
  const auto first = std::make_shared<Painted>(kSide, stripes);
  const auto second = std::make_shared<Painted>(kSide, stripes);
  const auto show = [&](const std::shared_ptr<Painted>& image) {
    device.WaitForFrame();
    canvas.Draw(Whole(image, kAll), {});
    device.Show(Finish());
    // Loading goes on in the background, so the counts are steady only after waiting.
    device.AwaitBackgroundWork();
    return std::array{device.Recorded().framesDrawn, first->loads, second->loads};
  };
  // At 4 bytes a pixel this is room for one picture at full size, so the two cannot both stay.
  device.StartedRenderer().Textures().SetBudget(4 * kSide * kSide);
  device.Preload({first, second});
  for (int frame = 0; frame < 2; ++frame) device.WaitForFrame();
  EXPECT_EQ(show(first), (std::array{1, 1, 1}));
  EXPECT_EQ(show(first), (std::array{1, 1, 1}));
  device.WaitForFrame();
  // The second picture had made way, so its miniature is shown while it is loaded again. The sharp
  // one then needs a drawing of its own, though nothing in the scene has changed.
  EXPECT_EQ(show(second), (std::array{2, 1, 2}));
  EXPECT_EQ(show(second), (std::array{3, 1, 2}));  // the same drawing again, now sharp
  EXPECT_EQ(show(second), (std::array{3, 1, 2}));

  canvas.Draw(Whole(first, kAll), {});
  // Column 50 is white in the full picture, while a miniature would blend the stripes to grey. The
  // shot has to load the first picture again to get this.
  ExpectColor(Shot(), 50, 50, kOpaqueWhite);
  EXPECT_EQ(first->loads, 2);
}

TEST_F(Rendering, ATextureThatMakesWayIsFilledAgainByAPictureOfItsSize) {
  constexpr int kSide = 100;
  const auto white = std::make_shared<Painted>(kSide, [](int, int) { return kOpaqueWhite; });
  const auto blue = std::make_shared<Painted>(kSide, [](int, int) { return Rgba{0, 0, 255, 255}; });
  TextureCache& textures = device.StartedRenderer().Textures();
  const auto show = [&](const std::shared_ptr<Painted>& image) {
    device.WaitForFrame();
    canvas.Draw(Whole(image, kAll), {});
    device.Show(Finish());
    device.AwaitBackgroundWork();
  };
  textures.SetBudget(4 * kSide * kSide);
  device.Preload({white, blue});
  show(white);
  // Kept to compare addresses: the blue picture should later be found in this same texture.
  SDL_Texture* const whiteTexture = textures.Get(white, 0, Haste::kWait);
  device.WaitForFrame();
  show(blue);
  show(blue);
  EXPECT_EQ(textures.Get(blue, 0, Haste::kWait), whiteTexture);
  canvas.Draw(Whole(blue, kAll), {});
  // The reused texture must hold the new pixels, with no white left over.
  ExpectColor(Shot(), 50, 50, {0, 0, 255, 255});
}

TEST_F(Rendering, AFullSizeThatOnlyMadeAHalvingMakesWayWhileTheHalvingStays) {
  constexpr int kSide = 100;
  constexpr Rect kSmall{0, 0, 30, 30};
  const auto white = std::make_shared<Painted>(kSide, [](int, int) { return kOpaqueWhite; });
  const auto blue = std::make_shared<Painted>(kSide, [](int, int) { return Rgba{0, 0, 255, 255}; });
  // A dot that changes keeps the drawings coming, with time to spare for halving.
  const std::array dots{Plain(kOpaqueWhite), Plain({0, 0, 0, 255})};
  int frames = 0;
  TextureCache& textures = device.StartedRenderer().Textures();
  const auto show = [&](bool withBlue) {
    device.WaitForFrame();
    canvas.Draw(Whole(white, kSmall), {});
    canvas.Draw(Whole(dots[++frames % 2], {95, 95, 2, 2}), {});
    if (withBlue) canvas.Draw(Whole(blue, {50, 50, 50, 50}), {});
    device.Show(Finish());
    device.AwaitBackgroundWork();
  };
  // A full size takes 4 * 100 * 100 = 40000 bytes and a halving 4 * 50 * 50 = 10000, together the
  // 50000 allowed.
  textures.SetBudget(5 * kSide * kSide);  // one full size and one halving
  device.Preload({white, blue});
  show(false);
  SDL_Texture* const whiteFullSize = textures.Get(white, 0, Haste::kWait);
  // White is shown at 30 units, for which its halving is enough, so its full size goes unused for
  // longer than the limit.
  for (int frame = 0; frame <= TextureCache::kUnwantedFrames; ++frame) show(false);
  show(true);
  show(true);
  EXPECT_EQ(textures.Get(blue, 0, Haste::kWait), whiteFullSize);

  canvas.Draw(Whole(white, kSmall), {});
  canvas.Draw(Whole(blue, {50, 50, 50, 50}), {});
  const Pixels shot = Shot();
  ExpectColor(shot, 15, 15, kOpaqueWhite);
  ExpectColor(shot, 75, 75, {0, 0, 255, 255});
  // White was drawn again without a second load, so its halving outlived the full size it was made
  // from.
  EXPECT_EQ(white->loads, 1);
}

TEST_F(Rendering, APictureShownSmallIsDrawnFromItsFullSizeUntilADrawingWithTimeToSpareHalvesIt) {
  const auto white = [](int, int) { return kOpaqueWhite; };
  const auto first = std::make_shared<Painted>(100, white);
  const auto second = std::make_shared<Painted>(100, white);
  const std::array grounds{Plain({0, 0, 0, 255}), Plain(kOpaqueWhite)};
  TextureCache& textures = device.StartedRenderer().Textures();
  const auto show = [&](const std::shared_ptr<Painted>& image, const Rect& bounds, int ground) {
    device.WaitForFrame();
    canvas.Draw(Whole(grounds[ground], kAll), {});
    canvas.Draw(Whole(image, bounds), {});
    device.Show(Finish());
    device.AwaitBackgroundWork();
  };
  const auto isHalved = [&](const std::shared_ptr<Painted>& image) {
    return textures.Get(image, 1, Haste::kStandIn) != textures.Get(image, 0, Haste::kStandIn);
  };
  device.Preload({first, second});
  show(first, kAll, 0);
  show(first, {0, 0, 30, 30}, 0);  // which paints the whole screen again
  EXPECT_FALSE(isHalved(first));
  show(first, {0, 0, 31, 31}, 0);  // and so does the drawing after it
  EXPECT_FALSE(isHalved(first));
  // Now only a little of the screen changes, which leaves time for the halving.
  show(first, {0, 0, 32, 32}, 0);
  EXPECT_TRUE(isHalved(first));

  // When every drawing paints the whole screen, not for ever.
  int ground = 0;
  for (int frame = 0; frame < TextureCache::kMostPutOffHalvings; ++frame) {
    // Swapping a black ground for a white one changes the whole screen each time, so the halving
    // is put off until the limit is reached. The drawing after that must make it anyway.
    show(second, {0, 0, 30, 30}, ground ^= 1);
  }
  EXPECT_FALSE(isHalved(second));
  show(second, {0, 0, 30, 30}, ground ^= 1);
  EXPECT_TRUE(isHalved(second));
}

TEST_F(Rendering, ABigPictureTakesFramesToUploadButAShotWaitsForIt) {
  constexpr int kSide = 1100;  // more than one frame's upload
  const auto stripes = [](int x, int) { return x % 2 == 0 ? kOpaqueWhite : Rgba{0, 0, 0, 255}; };
  const auto first = std::make_shared<Painted>(kSide, stripes);
  const auto second = std::make_shared<Painted>(kSide, stripes);
  const auto corner = [](const std::shared_ptr<Painted>& image) {
    return Picture{image, {0, 0, 100, 100}, kAll};
  };
  const auto show = [&] {
    device.WaitForFrame();
    canvas.Draw(corner(first), {});
    device.Show(Finish());
    return device.Recorded().framesDrawn;
  };
  device.Preload({first});
  EXPECT_EQ(show(), 1);  // the miniature stands in
  EXPECT_EQ(show(), 2);
  // The picture is complete and nothing has changed, so there is nothing to paint.
  EXPECT_EQ(show(), 2);

  device.Preload({second});
  // One frame is not enough to upload this picture, so the shot begins with the work unfinished.
  device.WaitForFrame();
  canvas.Draw(corner(second), {});
  const Pixels shot = Shot();
  ExpectColor(shot, 50, 50, kOpaqueWhite);
  // Neighbouring columns differ fully only at full size, where each unit is one pixel. A miniature
  // would mix them.
  ExpectColor(shot, 51, 50, {0, 0, 0, 255});
  // Waiting means finishing the upload that has begun, not loading the picture again.
  EXPECT_EQ(first->loads + second->loads, 2);
}

}  // namespace
}  // namespace platform
