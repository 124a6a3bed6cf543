/*
 * Begin takes the clicks away once and marks that it did; EndSoon returns them after a short delay
 * if the mark still stands.
 */
#include "game/camera/ClickPause.h"

#include "game/Main.h"
#include "game/tools/Callback.h"

namespace game {
namespace {

constexpr double kEndingSeconds = 0.05;

}  // namespace

ClickPause::ClickPause() {
  Callback::register_(CallbackEvent::SetListenToClick, *this,
                      [this] { hasPannedOrZoomed_ = false; });
}

void ClickPause::Begin() {
  ending_.Stop();
  if (!Main::me->listenToClick) return;
  Main::me->SetListenToClick(false);
  // Has to follow the call above, since a SetListenToClick callback clears the mark.
  hasPannedOrZoomed_ = true;
}

void ClickPause::EndSoon() {
  if (!hasPannedOrZoomed_ || ending_.IsRunning()) return;
  ending_ = After(*this, kEndingSeconds, [this] {
    if (hasPannedOrZoomed_) Main::me->SetListenToClick(true);
  });
}

}  // namespace game
