/*
 * Sends mouse and touch events to a stage and compares what its listeners hear, in order, with one
 * expected string. A triangular button inside a scaled or disabled holder is the usual target. The
 * remaining tests ask the stage directly which node lies under a point, or collect the gesture
 * reports.
 */
#include "platform/display/Bitmap.h"
#include "platform/display/Button.h"
#include "platform/display/Shape.h"
#include "support/RuntimeTest.h"

namespace platform {
namespace {

using enum InputEvent::Kind;

class InputTest : public support::RuntimeTest {
 protected:
  InputTest() {
    button.hoveredIn.Connect(stage, Note("in"));
    button.hoveredOut.Connect(stage, Note("out"));
    button.pressed.Connect(stage, Note("press"));
    button.clicked.Connect(stage, Note("click"));
  }

  Handler<> Note(std::string word) {
    return [this, word] { heard += word + " "; };
  }
  // Empties the record, so each check covers only what came after the one before.
  std::string Heard() { return std::exchange(heard, {}); }

  static constexpr Point kInside{10, 10};
  // Inside the triangle x + y is at most 100, and here it is 180, so only a test of the real
  // outline leaves it out.
  static constexpr Point kOutside{90, 90};  // within the triangle's bounds
  Container& holder = stage.Add<Container>();
  Button& button = holder.Add<Button>(std::vector<Point>{{0, 0}, {100, 0}, {0, 100}});
  std::string heard;
};

TEST_F(InputTest, AClickNeedsPressAndReleaseOnTheNodeAndRisesToTheStage) {
  holder.clicked.Connect(stage, Note("holder"));
  stage.released.Connect(stage, Note("up"));
  Send(kMouseDown, kInside);
  EXPECT_EQ(device.Recorded().cursor, Cursor::kHand);
  Send(kMouseUp, kInside);
  // The stage hears the release before the button hears the click, and the click then rises to the
  // holder.
  EXPECT_EQ(Heard(), "in press up click holder ");

  // Released elsewhere, then pressed elsewhere: neither makes a click.
  Send(kMouseDown, kInside);
  Send(kMouseUp, kOutside);
  EXPECT_EQ(device.Recorded().cursor, Cursor::kArrow);
  Send(kMouseDown, kOutside);
  Send(kMouseUp, kInside);
  button.SetX(500);
  // The pointer has not moved, but the button has gone from under it, which is noticed only when a
  // frame runs.
  RunFrames(1);
  EXPECT_EQ(Heard(), "press out up in up out ");
}

TEST_F(InputTest, OnlyWhatIsSolidOrListensCoversAButton) {
  const Rect area{0, 0, 50, 50};
  auto& decoration = stage.Add<Container>();
  // A bitmap is not solid to the pointer, so the button beneath is found until someone listens to
  // the decoration.
  decoration.Add<Bitmap>(Picture{.bounds = area});
  EXPECT_EQ(stage.PointerTargetAt(kInside), &button);
  decoration.pressed.Connect(stage, [] {});
  EXPECT_EQ(stage.PointerTargetAt(kInside), &decoration);
  // The mask covers 20 to 30, so the point (10, 10) falls outside it and goes through.
  decoration.SetMask(Mask{{20, 20, 10, 10}});
  EXPECT_EQ(stage.PointerTargetAt(kInside), &button);

  auto& shade = stage.Add<Shape>(area, kBlack);
  // A shape blocks even when fully transparent. Hiding it is what lets the pointer through.
  shade.SetAlpha(0);
  EXPECT_EQ(stage.PointerTargetAt(kInside), &shade);
  shade.SetVisible(false);
  holder.SetTakesInput(false);
  EXPECT_EQ(stage.PointerTargetAt(kInside), nullptr);
}

TEST_F(InputTest, ADraggedNodeKeepsItsOffsetInItsParentsUnits) {
  holder.SetScale(2);
  button.pressed.Connect(stage, [&] { stage.StartDrag(button); });
  Send(kMouseDown, kInside);
  Send(kMouseMove, kInside + Point{100, 40});
  stage.StopDrag();
  Send(kMouseMove, {});
  // The pointer moved by (100, 40) on the stage, which is half of that within a holder at scale 2.
  // The move after StopDrag does not count.
  EXPECT_EQ(button.Position(), (Point{50, 20}));
}

TEST_F(InputTest, OnlyTheFirstFingerIsThePointer) {
  stage.touchBegan.Connect(stage, Note("begin"));
  stage.touchEnded.Connect(stage, Note("end"));
  Send(kTouchBegin, kInside, 7);
  Send(kTouchBegin, kInside, 8);
  Send(kTouchEnd, kInside, 8);
  Send(kTouchEnd, kInside, 7);
  // Finger 8 only begins and ends, while finger 7 also hovers, presses and clicks. Lifting it
  // takes the pointer away, hence the "out".
  EXPECT_EQ(Heard(), "in begin press begin end click out end ");
}

TEST_F(InputTest, GesturesBeginBeyondATapAndDoNotJumpWhenFingersComeAndGo) {
  std::vector<GestureEvent> reports;
  stage.gestureBegan.Connect(stage, Note("began"));
  stage.gestureChanged.Connect(stage, [&](const GestureEvent& g) { reports.push_back(g); });
  Send(kTouchBegin, {300, 300}, 1);
  // 3 units still count as a tap. The first report, at 320, measures the full 20 from where the
  // finger came down.
  Send(kTouchMove, {303, 300}, 1);
  Send(kTouchMove, {320, 300}, 1);
  Send(kTouchBegin, {420, 300}, 2);
  Send(kTouchMove, {520, 300}, 2);
  Send(kTouchEnd, {320, 300}, 1);
  Send(kTouchMove, {520, 301}, 2);

  using testing::FieldsAre;
  // Two fingers are judged by their middle: it goes from 370 to 420 while their distance doubles
  // from 100 to 200, so the report has a move of 50 and a scale of 2. When the first finger lifts,
  // the middle jumps to 520, but the next report holds only the move of 1.
  EXPECT_THAT(reports, testing::ElementsAre(FieldsAre(Point{320, 300}, Point{20, 0}, 1),
                                            FieldsAre(Point{420, 300}, Point{50, 0}, 2),
                                            FieldsAre(Point{520, 301}, Point{0, 1}, 1)));
  EXPECT_EQ(Heard(), "began ");
}

}  // namespace
}  // namespace platform
