/*
 * Slides a black strip in from the top and bottom edges and back out again. Init must come first,
 * since it makes the shapes that the other two methods use.
 */
#include "game/elements/CinematicBars.h"

#include "game/Main.h"
#include "game/controllers/GraphicsController.h"
#include "platform/display/Shape.h"

namespace game {
namespace {

constexpr double kHeight = 80;
constexpr double kSlideSeconds = 0.7;

struct Strip {
  double outsideY;
  double insideY;
  Handle<Shape> shape;
};

// The top strip moves from y -80 to 0, the bottom one from HEIGHT to 80 above it.
Strip strips[] = {{-kHeight, 0}, {Main::HEIGHT, Main::HEIGHT - kHeight}};

}  // namespace

void CinematicBars::Init() {
  for (Strip& strip : strips) {
    strip.shape =
        GraphicsController::bars->Add<Shape>(Rect{0, 0, Main::WIDTH, kHeight}, platform::kBlack);
    strip.shape->SetVisible(false);
    strip.shape->SetTakesInput(false);
  }
}

void CinematicBars::Appear() {
  for (const auto& [outsideY, insideY, shape] : strips) {
    shape->SetVisible(true);
    shape->SetY(outsideY);
    // Ends a slide out that is still running, which would otherwise hide the strip when it
    // finished.
    StopTweens(*shape);
    Animate(shape, kSlideSeconds).Y(insideY);
  }
}

void CinematicBars::Disappear() {
  for (const Strip& strip : strips) {
    if (!strip.shape->IsVisible()) continue;
    StopTweens(*strip.shape);
    Animate(strip.shape, kSlideSeconds).Y(strip.outsideY).Then([shape = strip.shape] {
      shape->SetVisible(false);
    });
  }
}

}  // namespace game
