/*
 * Places a popup and its close button. The button follows the holder's transform and the area
 * shown through its mask, so it must be placed again once either has changed.
 */
#include "game/elements/Popup.h"

#include <algorithm>

#include "game/LevelFunctions.h"
#include "game/Main.h"

namespace game {
namespace {

constexpr double kCornerRadius = 20;
constexpr double kCloseButtonGap = 5;
constexpr double kCloseButtonRise = 10;

}  // namespace

// The size is capped at the game's, so a popup that is too large starts at 0 instead of at a
// negative position.
Point Popup::CenteredPosition(double scale) const {
  const double width = std::min(Width() * scale, Main::WIDTH);
  const double height = std::min(Height() * scale, Main::HEIGHT);
  return {(Main::WIDTH - width) / 2, (Main::HEIGHT - height) / 2};
}

void Popup::GrowTo(Point position, double scale) {
  Animate(holder, kOpeningSeconds).Position(position).Scale(scale).Ease(ease::QuintOut);
}

void Popup::redrawMask() {
  if (!holder->GetMask()) return;
  const Rect bounds = LocalBounds();
  holder->SetMask(platform::Mask{{0, 0, bounds.width, bounds.height}, kCornerRadius});
}

double Popup::CloseButtonScale() { return Main::MOBILE ? 2 : 1; }

void Popup::closeButtonUpdatePosition() {
  // A popup that has moved its button elsewhere places it itself.
  if (!closeButton || closeButton->Parent() != popupHolderHolder.Get()) return;
  const Rect area = holder->Transform().Apply(ShownArea());
  const double scale = CloseButtonScale();
  // Local bounds leave out a press or hide scaling in progress. At scale 2, a button 40 wide has
  // its centre 40 * 2 / 2 + 5 = 45 from the edge.
  const Rect button = closeButton->LocalBounds();
  const double reach = button.width * scale / 2 + kCloseButtonGap;
  closeButton->SetPosition({closeButtonOnLeft_ ? area.x - reach : area.Right() + reach,
                            area.y + button.height * scale / 2 - kCloseButtonRise * scale});
}

void Popup::ClosePopupRef() const { context->ClosePopup(); }

Rect Popup::ShownArea() const { return holder->GetMask() ? holder->GetMask()->rect : Bounds(); }

}  // namespace game
