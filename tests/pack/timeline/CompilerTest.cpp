/*
 * Compiles small scene texts and examines the resulting symbol: the placements of its layers, the
 * pictures they hold and the poses of their figures. Helpers find the placement in force at a
 * frame and carry a bone's pivot through pose and placement to its place in the scene, so walking
 * and crouching can be judged by where the joints end up. The last test covers the error messages.
 */
#include <gmock/gmock.h>

#include "../TestContent.h"
#include "platform/timeline/Skeleton.h"

namespace pack {
namespace {

using platform::Layer;
using platform::Placement;
using testing::HasSubstr;

constexpr int kBody = 2;  // the walker's bones
constexpr int kKnee = 4;
constexpr int kFoot = 5;

// A placement holds until the next one starts, so this takes the one before the first that starts
// later. With placements at 1 and 10, frame 7 gives the one at 1. The list must be sorted by frame
// and have one at or before the frame asked for.
const Placement& On(const Layer& layer, int frame) {
  return *std::prev(std::ranges::upper_bound(layer.placements, frame, {}, &Placement::frame));
}

// Throws if the layer holds anything but a figure.
const platform::Performance& FigureOf(const Layer& layer) {
  return *std::get<std::shared_ptr<const platform::Performance>>(layer.content);
}

// The pivot is first moved by the bone's pose and then by the layer's own position, scale and
// turn. Swapping the two factors would apply the layer's scale and turn inside the figure.
Point JointOn(const Layer& layer, int frame, int bone) {
  const Placement& place = On(layer, frame);
  const platform::Rig& rig = *FigureOf(layer).rig;
  const platform::Skeleton skeleton(rig, FigureOf(layer).poses[place.look].bones);
  return (Matrix::Compose({place.x, place.y}, place.scaleX, place.scaleY, place.rotation) *
          skeleton.Of(bone))
      .Apply(rig.bones[bone].pivot);
}

TEST(Compiler, APieceKeepsItsPlaceAndItsAncestorsColourUnlessRecoloured) {
  const SymbolPtr scene = TestContent().Compile(R"(
Scene: {layers: [{drawing: red}, {drawing: red, recolour: {"#ff0000": "#0000ff"}}]})");
  EXPECT_EQ(On(scene->layers[0], 1).x, 115);
  // Pairs of a layer and the colour channel that must be strong there: red (0) in the plain
  // drawing, blue (2) in the recoloured one.
  for (const auto& [layer, channel] : {std::pair{0, 0}, {1, 2}}) {
    const auto& picture = std::get<platform::Artwork>(scene->layers[layer].content).pictures[0];
    EXPECT_EQ(picture.bounds, (Rect{-15, -5, 30, 10}.Inflated(0.5)));
    const auto pixels = picture.image->Load();
    const Point middle = picture.source.Center();
    // Four bytes make a pixel, so the index is that of the middle pixel times 4, plus the channel.
    EXPECT_GT(pixels->rgba[(int(middle.y) * pixels->width + int(middle.x)) * 4 + channel], 240);
  }
}

TEST(Compiler, ARectangleOfOneColourIsDrawnFlatButAnythingElseFromItsPicture) {
  TestContent content;
  content.Write("scene/more.svg", R"svg(<svg xmlns="http://www.w3.org/2000/svg">
      <rect id="tinted" x="0" y="0" width="30" height="10" fill="#0000ff" data-finish="none"/>
      <circle id="ball" cx="0" cy="0" r="10" data-finish="none"/>
      <rect id="washed" x="0" y="0" width="30" height="10" fill="#0000ff"/>
      <rect id="screen" x="0" y="0" width="1000" height="700" fill="#000" data-finish="none"/>
    </svg>)svg");
  const SymbolPtr scene = content.Compile(R"(
Scene: {layers: [{drawing: red}, {drawing: more.svg#tinted}, {drawing: more.svg#ball},
                 {drawing: more.svg#washed}, {drawing: more.svg#screen}]})");
  // Black is a colour of its own here and must not be confused with having no flat colour. The
  // washed rectangle differs from the tinted one only in lacking data-finish="none", and that is
  // enough to need its picture.
  const std::optional<platform::Rgb> expected[] = {0xFF0000, 0x0000FF, std::nullopt, std::nullopt,
                                                   0x000000};
  for (std::size_t layer = 0; layer < std::size(expected); ++layer) {
    const auto& picture = std::get<platform::Artwork>(scene->layers[layer].content).pictures[0];
    EXPECT_EQ(picture.flat, expected[layer]) << layer;
    // A flat picture keeps its image as well.
    EXPECT_NE(picture.image, nullptr) << layer;
  }
}

TEST(Compiler, KeysHoldMoveJumpAndTakeOver) {
  const SymbolPtr scene = TestContent().Compile(R"(
Scene:
  frames: 60
  layers:
    - drawing: red
      at: [0, 0]
      frames: 1-55
      keys:
        10-20: {at: [100, 0], arc: 40}
        30-50: {by: [200, 0], ease: linear}
        40-45: {at: [0, 0], alpha: 0.5}
)");
  const Layer& layer = scene->layers[0];
  // Frame 15 is halfway to 100 and at the top of the arc, 40 up, which is negative y. Frame 25
  // holds. At frame 40 the linear move has done half of its 200, so x is 100 + 100 = 200. From
  // there the third key takes over, and at 50 x is 0, not the 300 at which the second key would
  // have ended.
  for (const auto& [frame, x, y] :
       {std::tuple{10, 0, 0}, {15, 50, -40}, {25, 100, 0}, {40, 200, 0}, {50, 0, 0}}) {
    EXPECT_NEAR(On(layer, frame).x, x, 1e-3) << frame;
    EXPECT_NEAR(On(layer, frame).y, y, 1e-3) << frame;
  }
  EXPECT_EQ(On(layer, 55).alpha, 0.5);
  EXPECT_FALSE(On(layer, 56).present);
}

TEST(Compiler, AFootStandsStillBetweenItsStepsAndEndsUnderTheFigure) {
  const SymbolPtr scene = TestContent().Compile(R"(
Scene:
  frames: 80
  layers: [{rig: walker, at: [500, 300], scale: 1.5, keys: {5-75: {at: [270, 300], cycle: walk}}}]
)");
  const Layer& walker = scene->layers[0];
  constexpr int kTurnedBy = 7;  // until then the whole figure narrows
  int framesDown = 0;
  for (int frame = 2; frame <= 80; ++frame) {
    const Point before = JointOn(walker, frame - 1, kFoot);
    const Point now = JointOn(walker, frame, kFoot);
    // Pairs in which the foot is off the ground at y 300 in either frame say nothing about
    // sliding.
    if (std::abs(before.y - 300) > 0.3 || std::abs(now.y - 300) > 0.3) continue;
    if (frame > kTurnedBy) {
      EXPECT_NEAR(now.x, before.x, 0.3) << frame;
    }
    ++framesDown;
  }
  // Of the 79 pairs of frames, the foot must be down in many but not in nearly all. Without this
  // the loop could pass with a foot that never lands, or one that never lifts.
  EXPECT_THAT(framesDown, testing::AllOf(testing::Gt(40), testing::Lt(60)));
  EXPECT_NEAR(JointOn(walker, 80, kFoot).x, 270, 0.3);
  // The walk goes left from 500 to 270, so the figure ends up mirrored.
  EXPECT_EQ(On(walker, 80).scaleX, -1.5);
}

TEST(Compiler, ACrouchBendsTheKneeAndWhatIsPickedUpDoesNotJump) {
  const SymbolPtr scene = TestContent().Compile(R"(
Scene:
  frames: 20
  layers:
    - {drawing: red, at: [40, -60], keys: {5: {follow: him.body}}}
    - {rig: walker, id: him, keys: {10-20: {pose: crouch}}}
)");
  const Layer& walker = scene->layers[1];
  EXPECT_NEAR(JointOn(walker, 20, kBody).y, -50, 0.1);
  EXPECT_GT(JointOn(walker, 20, kKnee).x, 30);
  EXPECT_LT(JointOn(walker, 20, kFoot).Length(), 0.3);
  // Following begins at frame 5, yet the drawing is still where it was at frame 10, before the
  // crouch starts. By frame 20 it has sunk with the body, by 30.
  EXPECT_NEAR(On(scene->layers[0], 10).y, -60, 0.1);
  EXPECT_NEAR(On(scene->layers[0], 20).y, -30, 0.1);
}

TEST(Compiler, AFigureThatStandsStillBlinks) {
  const SymbolPtr scene = TestContent().Compile("Scene: {layers: [{rig: walker}]}");
  int shut = 0;
  for (int tenth = 0; tenth < 200; ++tenth) {
    // The last mesh is taken for the eyes, and they count as shut when their first and last
    // vertices are less than 3 apart in height.
    const auto eyes = FigureMeshes(FigureOf(scene->layers[0]), 0, tenth / 10.0).back().vertices;
    shut += eyes.back().position.y - eyes.front().position.y < 3;
  }
  // Out of 200 samples a few must be shut, but a blink must stay short and rare.
  EXPECT_THAT(shut, testing::AllOf(testing::Gt(2), testing::Lt(20)));
}

TEST(Compiler, MistakesNameTheirFileAndLine) {
  const std::pair<std::string, std::string> cases[] = {
      {"layers: [{drawing: green}]", "unknown drawing 'green'"},
      {"layers: [{rig: walker, pose: kneel}]", "unknown pose 'kneel'"},
      {"layers: [{rig: walker, pose: {eyes: wide}}]", "unknown drawing 'eyes-wide'"},
      {"layers: [{clip: Other}]", "unknown symbol 'Other'"},
      {"layers: [{drawing: red, spin: 3}]", "unknown key 'spin'"},
      {"layers: [{drawing: red, keys: {5-11: {turn: 3}}}]", "frame 11 is outside 1 to 10"},
      {"layers: [{drawing: red, id: a, follow: a}]", "this layer follows itself"},
      {"scripts: {5: play again}", "unknown label 'again'"},
      {"scripts: {5: play 8, 8: stop 5}", "the scripts jump in a circle"},
      {"scripts: {1: send hello}", "frame 1 cannot send an event"},
  };
  TestContent content;
  for (const auto& [line, message] : cases) {
    EXPECT_THAT([&] { content.Compile("Scene:\n  frames: 10\n  " + line); },
                testing::ThrowsMessage<SourceError>(HasSubstr("scene.yaml:4: " + message)));
  }
}

}  // namespace
}  // namespace pack
