// The close-up of the shed's lock: four wheels, whose code counts only under the lit tree.
#include <string>
#include <string_view>

#include "game/levelLogic/orvel/Level3Orvel.h"

namespace game {
namespace {

// Turning a wheel changes one of four saved digits, which also set the wheels when the lock is
// opened again. After each turn the digits are compared with the code, and a match under the lit
// tree opens the lock. The story moves on only when that close-up is closed.
constexpr std::string_view kCode = "2816";
constexpr int kDigits = 10;
constexpr int kFramesPerDigit = 4;
constexpr int kLockOpen = 2;

}  // namespace

void Level3Orvel::OpenLock(Popup& popup) {
  NudgeSnow();
  if (Pemboinschuur) CallAnimalsToTheWindow();
  SetUpWheel(popup, 1, telop1);
  SetUpWheel(popup, 2, telop2);
  SetUpWheel(popup, 3, telop3);
  SetUpWheel(popup, 4, telop4);
  Cue("zoom_out");
  Cue("levelOrvel3_lockPopupOpen");
}

// They hear someone at the lock, and leave off rattling the door.
void Level3Orvel::CallAnimalsToTheWindow() {
  GotoAndStop(schuurdeur, 1);
  GotoAndPlay(konijn_springt_naar_raam, 1);
  if (!IsPlayingInLabel("Pembo_zichtbaar_in_schuur", Pembo3))
    GotoAndPlay(Pembo3, "Pembo_komt_terug");
}

void Level3Orvel::SetUpWheel(Popup& popup, int number, int& digit) {
  const Handle<Clip> wheel = &popup.Get<Clip>("getal" + std::to_string(number));
  // Digits lie four frames apart from frame 1, so a 3 rests on frame 13.
  GotoAndStop(*wheel, 1 + kFramesPerDigit * digit);
  const auto turn = [this, lock = Handle<Popup>(&popup), wheel, &digit] {
    // The digit changes before the wheel has finished rolling, and 9 wraps to 0.
    digit = (digit + 1) % kDigits;
    GotoAndPlay(*wheel);
    // Lighting the tree doesn't recheck the wheels; that takes another turn.
    if (WheelsShowCode() && kerstboomlichtjesaan) Unlock(*lock);
  };
  // A rolling wheel refuses clicks, so its picture can't fall behind its digit.
  OnClick(popup.Get<Button>("knop" + std::to_string(number)), turn,
          RepeatableWhile([this, wheel] { return wheel && !IsPlaying(*wheel); }));
}

bool Level3Orvel::WheelsShowCode() const {
  std::string shown;
  for (const int digit : {telop1, telop2, telop3, telop4}) shown += std::to_string(digit);
  return shown == kCode;
}

void Level3Orvel::Unlock(Popup& popup) {
  CanClosePopup(true, &popup);
  RemoveAllClicksOnMC(popup);
  GotoAndStop(popup, kLockOpen);
  PlaySound("openlock");
  OnClosePopup(popup, [this] { GotoStep(kLetOut); });
  Cue("levelOrvel3_lockSolved");
}

}  // namespace game
