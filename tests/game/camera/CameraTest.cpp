// The camera and its adapter in the real touch build, worked by fingers, over a bare garden.
#include <gtest/gtest.h>

#include "game/CustomFunctions.h"
#include "game/Main.h"
#include "game/controllers/GraphicsController.h"
#include "game/controllers/LevelController.h"
#include "game/controllers/PlaybackController.h"
#include "game/controllers/ScreenController.h"
#include "game/elements/MenuButtons.h"
#include "game/elements/TextBubble.h"
#include "game/elements/Textbox.h"
#include "game/tools/Callback.h"
#include "game/tools/SaveLoader.h"
#include "platform/display/Canvas.h"
#include "platform/display/Shape.h"
#include "platform/timeline/ClassSpace.h"
#include "walk/Player.h"

namespace game {
namespace {

using platform::RoundedOutline;

constexpr Point kCat{300, 600};
constexpr Point kMiddle{1170, 540};  // of the phone's screen
constexpr double kSettleSeconds = 5;

// The smallest garden that the camera can work with: a cat for the first touch to zoom in on, and
// a bell that counts the clicks that get through.
class BareGarden : public CustomFunctions {
 public:
  Clip& AddThing(Point position) {
    Clip& thing = Add<Clip>();
    thing.Add<Shape>(Rect{0, 0, 60, 80}, platform::kWhite);
    thing.SetPosition(position);
    return thing;
  }

  void Start() override {
    CustomFunctions::Start();
    AddThing(kCat).SetName("sleeping_Pembo");
    OnClick(
        bell, [this] { ++rings; }, kRepeatable);
  }

  // In the garden's own units, centred on (640, 420), which is nearly the middle of a garden of
  // 1284 by 845.
  Button& bell = Add<Button>(RoundedOutline({540, 320, 200, 200}));
  int rings = 0;
};

// Runs the whole game up to its start, then puts a BareGarden in place of what was there. Tests
// send fingers through player, let the camera come to rest with Settle, and compare Layer with the
// views that Fits offers.
class Camera : public testing::Test {
 protected:
  explicit Camera(const walk::Options& options = walk::Options::Touch()) : game(options) {
    game.Begin();
    game.Until([] { return Main::me->gameStarted; }, "the start");
    game.Wait(2);
    // Has to come before NewGarden, which asks for the class by this name.
    Classes().Register<BareGarden>("BareGarden");
    NewGarden();
  }

  void NewGarden() {
    garden = dynamic_cast<BareGarden*>(&LevelController::me->CreateLevelByClass("BareGarden"));
    game.Frame();
  }
  static const Framing& Fits() { return ScreenController::me->framing; }
  static View Layer() { return ScreenController::Layer(); }
  // Relative to the scale at which the garden just covers the screen. 1 leaves no border; the
  // whole garden on this phone is (1080 / 845) / (2340 / 1284), about 0.70.
  static double Zoom() { return Layer().scale / Fits().noBorderScale; }
  static int RingCount() { return GraphicsController::effects->ChildCount(); }

  void Settle() { game.Wait(kSettleSeconds); }
  void FirstTouch() {
    player.Click({1800, 900});
    Settle();
  }
  // The fingers stay mirrored about the middle of the screen, so the point between them never
  // moves and the gesture scales without panning. From 100 to 500 asks for five times the scale.
  void Pinch(double fromReach, double toReach) {
    constexpr int kSteps = 20;
    player.Press(kMiddle - Point{fromReach, 0}, 0);
    player.Press(kMiddle + Point{fromReach, 0}, 1);
    for (int i = 1; i <= kSteps; ++i) {
      const Point reach{std::lerp(fromReach, toReach, 1.0 * i / kSteps), 0};
      player.Move(kMiddle - reach, 0);
      player.Move(kMiddle + reach, 1);
    }
    player.Release(0);
    player.Release(1);
    Settle();
  }
  // The first touch brings the zoom to 1.05, and five times that is far beyond the limit of 1.54,
  // so the camera ends at its limit.
  void ZoomRightIn() {
    FirstTouch();
    Pinch(100, 500);
  }
  bool BellRings() {
    const int before = garden->rings;
    // Aims at the part of the bell that is on the screen, since a zoomed camera may have pushed
    // its centre off.
    player.Click(garden->bell.GlobalBounds().Intersection(Main::rectDevice).Center());
    return garden->rings > before;
  }
  // A glide stops a pixel short.
  void ExpectLayerAt(const View& view) {
    EXPECT_NEAR(Layer().position.x, view.position.x, 2);
    EXPECT_NEAR(Layer().position.y, view.position.y, 2);
    EXPECT_NEAR(Layer().scale, view.scale, 1e-4);
  }
  // Checks that clicks are on, that a pinch still reaches the limit, and that a pan still follows
  // the finger. Needs all fingers lifted and no lock, drag task or popup left.
  void ExpectNothingStuck() {
    Settle();
    EXPECT_TRUE(Main::me->listenToClick);
    ZoomRightIn();
    EXPECT_NEAR(Zoom(), 1.54, 1e-3);
    const View before = Layer();
    // Pans towards the side with room, so that no edge shortens the 200 pixels. At zoom 1.54 the
    // layer's x runs from about -1264 to 0: from below -500 it can go right, and from -500 or more
    // it can go left.
    player.Swipe(kMiddle, kMiddle + Point{before.position.x < -500 ? 200.0 : -200.0, 0});
    Settle();
    EXPECT_NEAR((Layer().position - before.position).Length(), 200, 3);
  }

  // The player is built from the game, so the game has to be declared first.
  walk::Playthrough game;
  walk::Player player{game};
  Handle<BareGarden> garden;
};

TEST_F(Camera, AGardenStandsWholeUntilTheFirstTouchZoomsInOnTheCat) {
  Settle();
  EXPECT_EQ(Layer(), Fits().showAllMat);
  player.Swipe({1800, 900}, {1800, 300});  // too early to pan
  // The whole garden is at 0.70, so the swipe has at most just set off the zoom.
  EXPECT_LT(Zoom(), 0.72);
  Settle();
  const View& whole = Fits().showAllMat;
  // The zoom keeps the cat where it is on the screen, then forceBounds closes any gap. Here that
  // would leave the garden's left edge at about 733 - 574 = 159, so it is pulled to 0 and the cat
  // shifts sideways; its height needs no correction, hence the check on y alone.
  ExpectLayerAt(Fits().forceBounds(whole.ScaledAbout(whole.ToScreen(kCat), Fits().nearScale)));
  EXPECT_NEAR(Layer().ToScreen(kCat).y, whole.ToScreen(kCat).y, 1.01);

  // A new garden has to start whole again, although the last one was left zoomed in.
  NewGarden();
  EXPECT_EQ(Layer(), whole);
}

TEST_F(Camera, APanFollowsTheFingerGivesAtTheEdgeAndEndsInNoClick) {
  ZoomRightIn();
  const View before = Layer();
  const Point onBell = garden->bell.GlobalBounds().Center();
  // Starts on the bell on purpose: a finger that pans must not ring it when it lifts, while the
  // plain click below must.
  player.Swipe(onBell, onBell + Point{60, 80});
  Settle();
  EXPECT_EQ(garden->rings, 0);
  ExpectLayerAt({before.position + Point{60, 80}, before.scale});
  EXPECT_TRUE(BellRings());

  player.Press({100, 540});
  // Pulls far past the left edge and holds. The layer gives by somewhat more than 10 pixels but
  // less than 120, and goes back to 0 once the finger lifts.
  player.Move({2300, 540});
  Settle();
  EXPECT_GT(Layer().position.x, 10);
  EXPECT_LT(Layer().position.x, 120);
  player.Release();
  Settle();
  EXPECT_NEAR(Layer().position.x, 0, 1.01);
}

TEST_F(Camera, APinchKeepsToTheLimitsAndASecondOneSnapsToShowAll) {
  ZoomRightIn();
  EXPECT_NEAR(Zoom(), 1.54, 1e-4);
  // Asks for a fifth of 1.54, yet stops at 1, where the garden still covers the screen. Only the
  // next pinch, begun from there, goes on to show all.
  Pinch(500, 100);
  EXPECT_NEAR(Zoom(), 1, 1e-4);
  Pinch(500, 400);
  EXPECT_EQ(Layer(), Fits().showAllMat);
  // Showing all has armed the first touch again. This time the garden's middle comes to the middle
  // of the screen, and not the cat.
  FirstTouch();
  EXPECT_NEAR(Zoom(), 1.05, 1e-4);
  EXPECT_NEAR((Layer().ToScreen(Main::rectGame.Center()) - kMiddle).Length(), 0, 1.5);
}

TEST_F(Camera, TapsLeaveOneRingAndOnlyThoseOnSceneryAreAnnounced) {
  FirstTouch();
  int taps = 0;
  Callback::register_(CallbackEvent::didTap, *garden, [&] { ++taps; });
  player.Click({1900, 700});
  EXPECT_EQ(taps, 2) << "once by the host, as every click, and once by the camera";
  game.Wait(0.35);
  ASSERT_EQ(RingCount(), 1);
  EXPECT_NEAR(GraphicsController::effects->GlobalBounds().width, 110, 3);
  EXPECT_NEAR(GraphicsController::effects->GlobalBounds().Center().x, 1900, 1);

  // The bell is no scenery: the host's announcement raises the count from 2 to 3, and the camera
  // adds none.
  EXPECT_TRUE(BellRings());
  EXPECT_EQ(taps, 3);
  EXPECT_EQ(RingCount(), 1);
  game.Wait(0.7);
  // By now the old ring has faded, and a swipe must not leave a new one.
  player.Swipe({1900, 700}, {1900, 600});
  EXPECT_EQ(RingCount(), 0);
}

TEST_F(Camera, LocksAndDragTasksShowTheWholeGardenAndHoldItThere) {
  ZoomRightIn();
  garden->LockInteraction();
  Settle();
  // While the lock holds, a pinch that would otherwise reach the limit must change nothing.
  Pinch(100, 500);
  EXPECT_EQ(Layer(), Fits().showAllMat);
  garden->UnlockInteraction();  // which arms the first touch

  Clip& item = garden->AddThing({200, 200});
  Clip& place = garden->AddThing({1000, 700});
  garden->OnDragTo(item, place, [] {});
  Settle();
  // Lets go at the middle of the garden, far from the place at (1000, 700), so the task stays open
  // and goes on holding the camera and the bell.
  player.Swipe(item.GlobalBounds().Center(), kMiddle);  // a miss
  Pinch(100, 500);
  EXPECT_EQ(Layer(), Fits().showAllMat);
  EXPECT_FALSE(BellRings());

  ASSERT_TRUE(player.TryDrag(item, place));
  Settle();
  // Finishing the task releases the camera, which moves in until the garden covers the screen.
  ExpectLayerAt(Fits().noBorderMat);
  EXPECT_TRUE(BellRings());
}

TEST_F(Camera, CuesMoveTheCameraAndTheCloseUps) {
  ZoomRightIn();
  garden->Cue("zoom_out");
  game.Wait(1.55);
  EXPECT_EQ(Zoom(), 1);
  // Already there, so the same cue must not start another ease.
  garden->Cue("zoom_out");
  EXPECT_FALSE(ScreenController::me->IsEasingScale());

  garden->Cue("zoom_out_meet_toby");
  Settle();
  // The garden's line y = 717 comes to rest on the bottom of the screen, 1080, with the left edge
  // at 0.
  ExpectLayerAt({{0, 1080 - 717 * Fits().noBorderScale}, Fits().noBorderScale});

  garden->Cue("show_all_locked");
  Settle();
  ZoomRightIn();
  EXPECT_EQ(Layer(), Fits().showAllMat);

  garden->Cue("levelOrvel3_lockPopupOpen");  // no popup: nothing
  Popup& prompt = garden->OpenPopup("PopupResetPrompt");
  Settle();
  EXPECT_EQ(prompt.holder->ScaleX(), 1.5);
  EXPECT_NEAR((prompt.GlobalBounds().Center() - kMiddle).Length(), 0, 10);
  garden->Cue("levelOrvel3_lockPopupOpen");
  Settle();
  // The cue replaces the centred view at scale 1.5 with a fixed one at scale 2.
  EXPECT_EQ(View::Of(prompt), (View{{-416, -328}, 2}));
}

TEST_F(Camera, OnlyABubbleThatReachesOffTheScreenDrawsTheCameraToIt) {
  ZoomRightIn();
  const View before = Layer();
  // Turns a point of the screen into the garden's units, so that the bubble opens where the zoomed
  // camera already looks.
  const Point seen = before.ToScene({1170, 800});
  garden->CreateTextBubble(seen.x, seen.y, "Toby");
  Settle();
  ExpectLayerAt(before);

  // Without stayInBounds the bubble is left where it was put, near the garden's right edge, so the
  // camera has to go out to 1 to show it.
  const TextBubble& far = garden->CreateTextBubble(1100, 150, "Toby", {.stayInBounds = false});
  Settle();
  EXPECT_NEAR(Zoom(), 1, 1e-4);
  EXPECT_TRUE(Main::rectDevice.Contains(far.textbox.GlobalBounds().Center()));

  // A hint near the ground: what it points at has to come into view as well.
  Pinch(100, 500);
  const TextBubble& hint = garden->CreateTextBubble(536, 747, "Toby", {.tailFrame = 7});
  Settle();
  // Stands for what the tail points at, 30 units below the bubble's origin.
  EXPECT_TRUE(Main::rectDevice.Contains(hint.LocalToGlobal({0, 30})));
}

TEST_F(Camera, TheZoomTipShowsUntilAPinchAndThenNeverAgain) {
  const auto tips = [&] { return garden->ChildrenOfType<Textbox>().size(); };
  garden->Cue("zoom_instruction");
  FirstTouch();
  // A pan is not what the tip teaches, so it has to stay up; the pinch takes it away and saves
  // that it was shown.
  player.Swipe(kMiddle, kMiddle + Point{0, 100});
  Settle();
  EXPECT_EQ(tips(), 1U);
  Pinch(100, 200);
  EXPECT_EQ(tips(), 0U);
  EXPECT_TRUE(SaveLoader::GetData("shownTutorial").Flag());
  garden->Cue("zoom_instruction");
  garden->Cue("zoom_instruction_end");
  EXPECT_EQ(tips(), 0U);
}

TEST_F(Camera, AFollowCentresTheClipAndHandsBack) {
  FirstTouch();
  Clip& runner = garden->AddThing({700, 400});
  garden->FollowObject(runner, 3);
  game.Wait(30);
  EXPECT_NEAR((runner.GlobalBounds().Center() - kMiddle).Length(), 0, 1);
  // The 3 counts in multiples of the show-all scale. That is about 3.83 here, above the 2.81 at
  // which a pinch stops, so a follow is not held to that limit.
  EXPECT_NEAR(Layer().scale, 3 * Fits().showAllScale, 1e-2);
  garden->UnfollowObject();
  ExpectNothingStuck();
}

TEST_F(Camera, TenCornerTapsInTheMenuUnlockDeveloperMode) {
  const auto tapCorner = [&](int times) {
    while (times-- > 0) player.Click({2300, 1040});
  };
  // The menu is still closed, so these ten must not count.
  tapCorner(10);
  player.Tap("SettingsButton");
  Settle();
  tapCorner(9);
  // A click 70 pixels beside the corner breaks the run: nine taps before it and nine after do not
  // add up, and the tenth after it unlocks.
  player.Click({2230, 1040});
  tapCorner(9);
  EXPECT_FALSE(Main::DEBUG);
  tapCorner(1);
  EXPECT_TRUE(Main::DEBUG && GraphicsController::debug->IsVisible());
  EXPECT_TRUE(SaveLoader::GetData("debug").Flag());

  player.Tap("SettingsButton");
  player.Press({2000, 500}, 0);
  // Two fingers held down speed the game up 25 times, until they lift.
  player.Press({2100, 600}, 1);
  EXPECT_EQ(PlaybackController::me->GetSpeedFactor(), 25);
  player.Release(0);
  player.Release(1);
  EXPECT_EQ(PlaybackController::me->GetSpeedFactor(), 1);
}

// Plays 40 rounds of 14 random actions. A round then undoes whatever may be left over and has to
// find the camera and the clicks in working order.
TEST_F(Camera, NoOrderOfEventsLeavesClicksOffOrTheCameraStuck) {
  constexpr int kRounds = 40;
  constexpr int kActionsInARound = 14;
  // Which fingers are down, so that touch never presses one twice and lift never releases one that
  // is up.
  std::array<bool, 2> down{};
  Handle<Clip> item;
  const auto somewhere = [&] { return Point{player.Roll(500, 1800), player.Roll(300, 800)}; };
  const auto touch = [&](int finger) {
    if (!std::exchange(down[finger], true)) player.Press(somewhere(), finger);
    player.Move(somewhere(), finger);
  };
  const auto lift = [&](int finger) {
    if (std::exchange(down[finger], false)) player.Release(finger);
  };
  const auto endDrag = [&] {
    if (item) garden->RemoveDrag(*std::exchange(item, nullptr));
  };
  const auto startDrag = [&] {
    // Keeps to one drag task at a time, as item can remember just one to remove.
    endDrag();
    item = garden->AddThing({600, 400});
    garden->OnDragTo(item, garden->AddThing({0, 0}), [] {});
  };
  const auto closePopup = [&] {
    if (garden->IsPopupOpen()) garden->ClosePopup();
  };
  const std::vector<std::function<void()>> actions{
      [&] { touch(0); },
      [&] { touch(1); },
      [&] { touch(0), touch(1); },
      [&] { lift(0); },
      [&] { lift(1); },
      [&] { game.Wait(player.Roll(0, 3)); },
      [&] { player.Key(platform::key::kEscape); },
      [&] { lift(0), player.Click(MenuButtons::me->settingsButton->GlobalBounds().Center()); },
      [&] { garden->LockInteraction(); },
      [&] { garden->UnlockInteraction(); },
      [&] { garden->Cue(player.Chance(0.5) ? "zoom_out" : "zoom_out_meet_toby"); },
      [&] { closePopup(), garden->OpenPopup("popuptext"); },
      closePopup,
      startDrag,
      endDrag};

  // Ends at the first failed round, as the rounds after it would start from a broken state.
  for (int round = 0; round < kRounds && !HasFailure(); ++round) {
    SCOPED_TRACE(round);
    for (int i = 0; i < kActionsInARound; ++i) player.Pick(actions)();
    lift(0);
    lift(1);
    endDrag();
    closePopup();
    garden->UnlockInteraction();
    Settle();
    // Escape or the settings button may have left the menu open, which would swallow the gestures
    // of the check.
    if (walk::IsMenuOpen()) player.Tap("SettingsButton");
    ExpectNothingStuck();
  }
}

// The touch build on a screen of 2048 by 1536, worked with a mouse and a wheel in place of
// fingers.
class CameraOnADesktop : public Camera {
 protected:
  CameraOnADesktop()
      : Camera({.configuration = Configuration::kTouch, .device = {.size = {2048, 1536}}}) {}
};

TEST_F(CameraOnADesktop, TheMousePansAndTheWheelZooms) {
  EXPECT_EQ(Layer(), Fits().showAllMat) << "the title scene must not move it as it leaves";
  FirstTouch();
  EXPECT_TRUE(BellRings());
  // More notches than the way in needs, so that the limit and not the count decides where it ends.
  for (int notch = 0; notch < 30; ++notch) player.Wheel(1);
  Settle();
  EXPECT_NEAR(Zoom(), 1.5, 1e-4) << "a monitor is as large as a tablet";
  const View before = Layer();
  player.Swipe(kMiddle, kMiddle + Point{50, 0});
  Settle();
  ExpectLayerAt({before.position + Point{50, 0}, before.scale});

  // Zooms out in two turns with a rest between, like the two pinches in the test above; the view
  // is checked after both.
  player.Wheel(-30);
  Settle();
  player.Wheel(-1);
  Settle();
  EXPECT_EQ(Layer(), Fits().showAllMat);
}

}  // namespace
}  // namespace game
