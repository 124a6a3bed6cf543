/*
 * Enters developer mode at once if the saved flag is set, and otherwise counts taps until enough
 * have come in a row. Unlocking saves the flag, so the next start needs no taps.
 */
#include "game/camera/DeveloperGate.h"

#include "game/Main.h"
#include "game/controllers/DebugController.h"
#include "game/elements/MenuContent.h"
#include "game/tools/Callback.h"
#include "game/tools/SaveLoader.h"

namespace game {
namespace {

constexpr char kUnlockedKey[] = "debug";
constexpr int kTaps = 10;
constexpr double kCornerPixels = 100;

}  // namespace

void DeveloperGate::Init() {
  if (Main::DEBUG) return;
  if (SaveLoader::GetData(kUnlockedKey).Flag()) {
    Main::me->EnterDeveloperMode();
  } else {
    Callback::register_(CallbackEvent::didTap, *this, [this](Point position) { didTap(position); });
  }
}

void DeveloperGate::didTap(Point position) {
  if (!MenuContent::me->isOpen) return;
  const Point fromCorner = Main::rectDevice.BottomRight() - position;
  const bool inCorner = fromCorner.x <= kCornerPixels && fromCorner.y <= kCornerPixels;
  // Taps made while the menu is closed neither count nor reset; one elsewhere with the menu open
  // starts over. On a 1920 by 1080 screen, a tap at 1850, 1000 is 70 and 80 pixels from the corner
  // and counts.
  debugPressesInCorner_ = inCorner ? debugPressesInCorner_ + 1 : 0;
  if (debugPressesInCorner_ < kTaps) return;
  SaveLoader::SetData(kUnlockedKey, true);
  Main::me->EnterDeveloperMode();
  DebugController::me->ToggleVisiblity();
  EndTasks();
}

}  // namespace game
