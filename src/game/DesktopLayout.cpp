/*
 * Sizes the desktop window to the screen and fits the game's layers into the window. Both start
 * from the same FitShowAll on the game's rectangle, so window and contents follow one shape.
 */
#include "game/DesktopLayout.h"

#include <algorithm>

#include "game/Main.h"
#include "game/controllers/GraphicsController.h"
#include "game/tools/Helper.h"
#include "platform/Device.h"

namespace game {
namespace {

constexpr double kScreenMargin = 150;
constexpr double kTitleBarHeight = 30;
constexpr double kLift = 25;  // above the middle of the screen

}  // namespace

void FitWindowToScreen() {
  platform::Device& device = TheDevice();
  const Rect screen{0, 0, 1.0 * device.Facts().screen.width, 1.0 * device.Facts().screen.height};
  const Rect room = Helper::FitShowAll(Main::rectGame, screen).Inflated(-kScreenMargin);
  // The title bar comes off the height before the width is derived: a room 630 high leaves 600,
  // and so a width of 600 × WIDTH / HEIGHT.
  const double width = (room.height - kTitleBarHeight) * Main::WIDTH / Main::HEIGHT;
  device.PlaceWindow({room.Center().x - width / 2, room.y - kLift, width, room.height});
}

Rect FitLayersToWindow(const Rect& window) {
  using Layers = GraphicsController;
  const Rect fit = Helper::FitShowAll(Main::rectGame, window);
  const double scale = fit.width / Main::WIDTH;
  // These layers are placed before uiShowAll, whose position is worked out through the game
  // layer's new transform.
  for (const Handle<Container>& layer : {Layers::game, Layers::uiShowAll2, Layers::debug}) {
    layer->SetPosition(fit.TopLeft());
    layer->SetScale(scale);
  }
  // It undoes its parent's fit, and so works in the window's pixels.
  Layers::uiShowAll->SetPosition(Layers::game->GlobalToLocal(Helper::zeroPoint));
  Layers::uiShowAll->SetScale(1 / scale);
  // The larger ratio makes this layer cover the window on both axes: a window of 2 × WIDTH by
  // HEIGHT gives 2.
  Layers::uiFill->SetScale(std::max(window.width / Main::WIDTH, window.height / Main::HEIGHT));
  return fit;
}

}  // namespace game
