/*
 * Works out where the scaled game space may lie on the screen, treating each axis alone as a start
 * and a length. The constructor derives the fixed views and the zoom limits from the screen; the
 * other methods take views and return new values without changing any state.
 */
#include "game/camera/Framing.h"

#include <algorithm>
#include <cmath>

#include "game/Main.h"

namespace game {
namespace {

// As parts of the cover scale.
constexpr double kLeastCover = 0.99;
constexpr double kNear = 1.05;
constexpr double kPhoneZoom = 1.54;
constexpr double kTabletZoom = 1.5;

// Solves the view's mapping for the position that puts the game's centre on the screen's centre.
View Centered(const Rect& screen, double scale) {
  return {screen.Center() - Main::rectGame.Center() * scale, scale};
}

// One axis of the scene as it lies on the screen.
struct Span {
  double start;
  double length;

  double GapAfter(double screen) const { return screen - (start + length); }
};

Span Across(const View& view) { return {view.position.x, Main::WIDTH * view.scale}; }
Span Down(const View& view) { return {view.position.y, Main::HEIGHT * view.scale}; }

// With a scene of 1500 on a screen of 1000, a start of 20 becomes 0 and one of -600 becomes -500.
double BoundedStart(Span scene, double screen) {
  return scene.start > 0 ? 0 : std::max(scene.start, screen - scene.length);
}

double PushedStart(Span target, Span layer, double screen) {
  if (target.start > 0) return target.start * (1 - Framing::Push(layer.start));
  const double gap = target.GapAfter(screen);
  return gap > 0 ? target.start + gap * Framing::Push(layer.GapAfter(screen)) : target.start;
}

}  // namespace

View View::Between(const View& from, const View& to, double part) {
  return {{std::lerp(from.position.x, to.position.x, part),
           std::lerp(from.position.y, to.position.y, part)},
          std::lerp(from.scale, to.scale, part)};
}

void View::ApplyTo(Node& layer) const {
  layer.SetPosition(position);
  layer.SetScale(scale);
}

// Finds the scene point under the pivot and places it there again: pivot 100, position 0 and scale
// 1 give position -100 at scale 2.
View View::ScaledAbout(Point pivot, double newScale) const {
  return {pivot - ToScene(pivot) * newScale, newScale};
}

// Members are initialised in the header's order, so noBorderScale must stay declared before
// maxScale and nearScale. A screen of 1920 by 1080 gives a show-all scale of about 1.28 and a
// cover scale of about 1.50.
Framing::Framing(const Rect& screen, bool isTablet)
    : screen(screen),
      showAllMat(
          Centered(screen, std::min(screen.width / Main::WIDTH, screen.height / Main::HEIGHT))),
      noBorderMat(
          Centered(screen, std::max(screen.width / Main::WIDTH, screen.height / Main::HEIGHT))),
      maxScale((isTablet ? kTabletZoom : kPhoneZoom) * noBorderScale),
      nearScale(kNear * noBorderScale) {}

View Framing::forceBounds(View view) const {
  if (view.scale < kLeastCover * noBorderScale) return showAllMat;
  view.position = {BoundedStart(Across(view), screen.width),
                   BoundedStart(Down(view), screen.height)};
  return view;
}

Point Framing::PushedBack(const View& target, const View& layer) const {
  // A layer this small is meant to have bars beside it, so no gap is taken back.
  if (layer.scale <= kLeastCover * noBorderScale) return target.position;
  return {PushedStart(Across(target), Across(layer), screen.width),
          PushedStart(Down(target), Down(layer), screen.height)};
}

// Runs from 0.9375 with the layer's edge on the screen's edge to 1 at 120 pixels inside, and stays
// there. A target held 100 pixels in is thus placed at 6.25 while the layer's start is 0.
double Framing::Push(double layerGap) {
  constexpr double kWidestGap = 120;
  constexpr double kAtTheEdge = 0.75;
  const double v = std::lerp(kAtTheEdge, 1.0, std::min(layerGap, kWidestGap) / kWidestGap);
  return v * (2 - v);
}

}  // namespace game
