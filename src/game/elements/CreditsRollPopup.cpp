/*
 * Rolls the credits sheet up the screen by a fixed step on each display frame and closes the popup
 * once the sheet's lower edge has passed the top. Opening asks MenuContent whether the menu is
 * open; the answer sets the shade, the sheet's starting height and whether the popup may be closed
 * early. The pointer only changes the speed, which the frame task reads at its next step. The
 * pointer listeners and the frame task belong to rolling_, so closing ends them together.
 */
#include "game/elements/CreditsRollPopup.h"

#include "game/Main.h"
#include "game/controllers/GraphicsController.h"
#include "game/elements/CreditsSheet.h"
#include "game/elements/MenuContent.h"

namespace game {
namespace {

constexpr double defScrollSpeed = 1.6;  // units per display frame
constexpr double kHurry = 8;
constexpr double kBelowScreen = 6;
constexpr double kCloseButtonInset = 100;  // pixels

constexpr double kMenuShadeSeconds = 0.8;
constexpr double kFinaleShadeAlpha = 0.85;
constexpr double kFinaleShadeSeconds = 1.5;
constexpr double kSheetDelay = 0.3;
constexpr double kSheetFadeSeconds = 2.5;
constexpr double kShadeAwaySeconds = 0.5;
constexpr double kSheetAwaySeconds = 0.4;

void FadeAndRemove(const Handle<Node>& node, double seconds) {
  StopTweens(node);
  Animate(node, seconds).Alpha(0).Then([node] { node->RemoveFromParent(); });
}

}  // namespace

CreditsRollPopup::CreditsRollPopup() : Popup("PopupCredits"), scrollSpeed_(defScrollSpeed) {
  canClickOut = false;
  onCloseCallbackUser = [this] { FadeAway(); };
}

void CreditsRollPopup::onOpenCallbackUser() {
  const bool inMenu = MenuContent::me->isOpen;
  // StartRolling converts a screen point through the holder, so a tween still moving the holder
  // has to reach its end first.
  FinishTweens(holder);
  holder->SetMask(std::nullopt);
  StopTweens(shade);
  Animate(shade, inMenu ? kMenuShadeSeconds : kFinaleShadeSeconds)
      .Alpha(inMenu ? 1 : kFinaleShadeAlpha);

  GraphicsController::uiTop->AddChild(closeButton);
  setCloseButtonPos();
  if (!inMenu) context->CanClosePopup(false);

  TranslateCreditsSheet(credits);
  StartRolling(inMenu);
}

void CreditsRollPopup::StartRolling(bool inMenu) {
  const double screenBottom = holder->GlobalToLocal(Main::rectDevice.BottomRight()).y;
  // In the menu the sheet starts halfway down, so there is something to read at once; after the
  // finale it starts just below the screen and rolls in.
  credits->SetY(inMenu ? screenBottom / 2 : screenBottom + kBelowScreen);
  credits->SetAlpha(0);
  Animate(credits, kSheetFadeSeconds).Alpha(1).Delay(kSheetDelay).Ease(ease::QuadIn);

  TheStage().pressed.Connect(rolling_, [this](const PointerEvent& press) { mouseDown(press); });
  TheStage().released.Connect(rolling_, [this] { mouseUp(); });
  EveryFrame(rolling_, [this] { scrollUpdate(); });
}

// Pressing the close button must not hurry the roll it closes.
void CreditsRollPopup::mouseDown(const PointerEvent& press) {
  if (closeButton->IsVisible() && closeButton->GlobalBounds().Contains(press.position)) return;
  // 8 times 1.6 is 12.8 units per frame while the pointer is held.
  scrollSpeed_ = kHurry * defScrollSpeed;
}

void CreditsRollPopup::mouseUp() { scrollSpeed_ = defScrollSpeed; }

void CreditsRollPopup::setCloseButtonPos() {
  closeButton->SetPosition({Main::rectDevice.width - kCloseButtonInset, kCloseButtonInset});
}

void CreditsRollPopup::scrollUpdate() {
  // Repeated each frame so that the button keeps its inset when the device's width changes during
  // the roll.
  setCloseButtonPos();
  credits->SetY(credits->Y() - scrollSpeed_);
  if (credits->GlobalBounds().Bottom() < 0) ClosePopupRef();
}

// Where it stands, instead of shrinking back to where it came from.
void CreditsRollPopup::FadeAway() {
  // Comes first, so that the sheet stops and scrollUpdate cannot ask to close again during the
  // fade.
  rolling_.EndTasks();
  StopTweens(holder);
  FadeAndRemove(shade, kShadeAwaySeconds);
  FadeAndRemove(*this, kSheetAwaySeconds);
}

}  // namespace game
