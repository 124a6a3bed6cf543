/*
 * Exercises the display tree: how long nodes live, what they hear about the stage, how their
 * bounds are measured and what they look like when drawn. Lifetimes are judged after frames have
 * run, because removed nodes are destroyed at a frame's end. Looks are judged by drawing the whole
 * stage and reading single pixels of the shot.
 */
#include "platform/display/Node.h"

#include "platform/display/Bitmap.h"
#include "platform/display/Canvas.h"
#include "platform/display/Shape.h"
#include "support/RuntimeTest.h"

namespace platform {
namespace {

using testing::ElementsAre;

class NodeTest : public support::RuntimeTest {
 protected:
  Rgb ColorAt(int x, int y) {
    Canvas canvas(device.DisplaySize());
    stage.Draw(canvas, {});
    const Pixels shot = device.Shot(std::move(canvas).Finish());
    const std::uint8_t* pixel = &shot.rgba[4 * (y * shot.width + x)];
    // To the nearest sixteenth, which is beyond any renderer's rounding.
    return (pixel[0] << 16 | pixel[1] << 8 | pixel[2]) & 0xF0F0F0;
  }
};

TEST_F(NodeTest, ARemovedNodeLastsUntilTheFrameEndsUnlessItIsKept) {
  const LiveCounts before = LiveCounts::Current();
  const Handle<Container> parent = stage.Add<Container>();
  const Handle<Shape> child = parent->Add<Shape>();
  Kept<Shape> kept = parent->Add<Shape>();
  const Handle<Shape> neverAdded = Make<Shape>();
  // The listener removes the parent of the very node it belongs to, so both must outlast the call.
  EveryFrame(*child, [parent] { parent->RemoveFromParent(); });
  bool aliveAtExit = false;
  // At this point the child has left the stage but the handles still work. Only after the frame
  // are they empty.
  stage.exitFrame.Connect(*child, [&] { aliveAtExit = parent && !child->IsOnStage(); });

  RunFrames(1);
  EXPECT_TRUE(aliveAtExit);
  EXPECT_FALSE(parent || child || neverAdded);
  EXPECT_EQ(kept->Parent(), nullptr);

  // Giving up the last hold does not destroy the shape at once, so another frame has to end before
  // the counts agree.
  kept = {};
  RunFrames(1);
  EXPECT_EQ(LiveCounts::Current(), before);
}

TEST_F(NodeTest, HearsOnceOfJoiningAndLeavingTheStageAndNothingOfMovesOnIt) {
  std::vector<std::string> heard;
  const auto listen = [&](Node& node, std::string name) {
    node.addedToStage.Connect(node, [&, name] { heard.push_back("+" + name); });
    node.removedFromStage.Connect(node, [&, name] { heard.push_back("-" + name); });
  };
  auto& outer = Make<Container>();
  auto& inner = Make<Shape>();
  listen(outer, "outer");
  listen(inner, "inner");
  // The inner node joins while the outer one is still being told, and must hear of it once, not
  // twice. In the same way the removal below happens during a removal.
  outer.addedToStage.Connect(outer, [&] { outer.AddChild(inner); });
  outer.removedFromStage.Connect(outer, [&] { outer.RemoveFromParent(); });

  stage.AddChild(outer);
  // This moves the node from one parent on the stage to another, which nobody should hear.
  stage.Add<Container>().AddChild(outer);
  outer.RemoveFromParent();
  EXPECT_THAT(heard, ElementsAre("+outer", "+inner", "-outer", "-inner"));
}

TEST_F(NodeTest, BoundsFollowTransformsAndMasksAndIncludeWhatIsHidden) {
  auto& outer = stage.Add<Container>();
  auto& inner = outer.Add<Container>();
  auto& shape = inner.Add<Shape>(Rect{0, 0, 40, 10}, kWhite);
  inner.Add<Container>().SetPosition({500, 500});
  shape.SetVisible(false);
  shape.SetScale(2);
  inner.SetPosition({100, 50});
  // The shape is 40 by 10 at scale 2, moved by (100, 50). The empty container at (500, 500) adds
  // nothing, and the hidden shape still counts.
  EXPECT_EQ(outer.LocalBounds(), (Rect{100, 50, 80, 20}));

  inner.SetMask(Mask{{0, 0, 30, 100}});
  EXPECT_EQ(outer.LocalBounds(), (Rect{100, 50, 30, 20}));
  // With the last argument true the mask is measured in the parent's units: it ends at 110 and the
  // node begins at 100, which leaves a width of 10.
  inner.SetMask(Mask{{0, 0, 110, 100}, 0, true});
  EXPECT_EQ(outer.LocalBounds(), (Rect{100, 50, 10, 20}));

  // A scale of 0 cannot be undone, so these bounds must not be found by way of the stage and back.
  outer.SetScale(0);
  EXPECT_EQ(shape.BoundsIn(outer), (Rect{100, 50, 80, 20}));
}

TEST_F(NodeTest, DrawsWithInheritedTransformAlphaTintAndMask) {
  auto& outer = stage.Add<Container>();
  outer.SetPosition({200, 100});
  outer.SetRotation(90);
  outer.SetAlpha(0.55);
  outer.SetTint(0xFFFF00);
  outer.SetMask(Mask{{0, 0, 50, 50}});
  outer.Add<Shape>(Rect{0, 0, 100, 20}, 0xFF00FF);

  // After the quarter turn a local point (x, y) lies at (200 - y, 100 + x), so this is (40, 10),
  // inside shape and mask. The tint leaves only red, and 0.55 of 255 is 140, or 0x8C, which rounds
  // down to 0x80.
  EXPECT_EQ(ColorAt(190, 140), 0x800000);
  // Here local x is 60, beyond the mask's 50. The next point would be covered only if the turn
  // were missing.
  EXPECT_EQ(ColorAt(190, 160), kBlack);
  EXPECT_EQ(ColorAt(220, 110), kBlack);
}

TEST_F(NodeTest, ASnapshotKeepsItsLookAndItsPlaceInUnits) {
  auto& shape = Make<Shape>(Rect{10, 10, 20, 20}, 0x00FF00);
  shape.SetPosition({300, 300});
  const Picture picture = Snapshot(shape, {10, 10, 40, 20}, 3);
  // Emptying the shape shows that the snapshot holds pixels of its own.
  shape.Clear();
  stage.Add<Bitmap>(picture);

  // 40 units at 3 pixels each. On the stage it keeps its size in units, so green still ends at x
  // 30, and the shape's position of 300 plays no part.
  EXPECT_EQ(picture.image->Width(), 120);
  EXPECT_EQ(ColorAt(27, 20), 0x00F000);
  EXPECT_EQ(ColorAt(33, 20), kBlack);
}

}  // namespace
}  // namespace platform
