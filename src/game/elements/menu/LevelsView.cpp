/*
 * Shows the gardens as a grid of icons with the reset buttons below, and starts the garden whose
 * icon is clicked. The constructor makes the icons once; each OnOpen puts the reset buttons back
 * to their folded state and reads the save again to lock or unlock the icons. The order of icons_
 * is the order of the gardens, which UpdateLevels counts on.
 */
#include "game/elements/menu/LevelsView.h"

#include "game/controllers/LevelController.h"
#include "game/elements/Fader.h"
#include "game/elements/MenuButtons.h"
#include "game/elements/MenuContent.h"
#include "game/elements/menu/ResetControls.h"
#include "game/tools/SaveLoader.h"
#include "game/tools/TextfieldHandler.h"
#include "platform/text/TextField.h"

namespace game {
namespace {

constexpr double kIconScale = 0.3;
constexpr int kFramesBeforeGardens = 9;  // of the pictures
constexpr int kLockedLook = 1;
constexpr int kUnlockedLook = 2;
constexpr double kGapAboveResets = 10;

}  // namespace

LevelsView::LevelsView(MenuContent& panel) : MenuView(panel, "Menu_title_levels") {
  // Elements are numbered from 0, gardens from 1.
  const Rect grid = LayoutElements(LevelController::LevelCount(), [this](int index) -> Node& {
    return icons_.emplace_back(CreateLevelButton(index + 1));
  });
  resets_ = Add<ResetControls>(panel);
  resets_->SetY(grid.Bottom() + kGapAboveResets + resets_->Height() / 2);
}

void LevelsView::OnOpen() {
  resets_->OnOpen();
  UpdateLevels();
}

void LevelsView::UpdateLevels() {
  const int reached =
      SaveLoader::GetData(LevelController::me->GetCompletedLevelsString()).Integer();
  int number = 0;
  for (const Handle<Clip>& icon : icons_) {
    // A saved value of 3 opens gardens 1 to 3 and locks the later ones; with 0 all are locked.
    const bool unlocked = ++number <= reached;
    icon->SetTakesInput(unlocked);
    icon->Get<Node>("lock").SetVisible(!unlocked);
    icon->Get<Clip>("imgHolder")
        .Get<Clip>("img")
        .GotoAndStop(unlocked ? kUnlockedLook : kLockedLook);
  }
}

Clip& LevelsView::CreateLevelButton(int number) {
  auto& icon = Make<Clip>("LevelIcon");
  icon.SetScale(kIconScale);
  TextfieldHandler::SetTextfieldTranslation(icon.Get<TextField>("levelText"),
                                            "Menu_levelDescription" + std::to_string(number));
  // Garden 1 stands on frame 10 and garden 5 on frame 14.
  icon.Get<Clip>("imgHolder").GotoAndStop(kFramesBeforeGardens + number);
  panel_.OnClickButton(
      icon.Get<Clip>("src"), [this, number] { EnterGarden(number); }, kRepeatable);
  return icon;
}

void LevelsView::EnterGarden(int number) {
  const LevelController& levels = *LevelController::me;
  // Choosing the garden that is already running only tweens the menu out, so its state is kept and
  // nothing is loaded.
  if (levels.IsGardenRunning() && levels.currentLevelInt == number) {
    return MenuButtons::me->TweenOut();
  }
  Fader::FadeUp([number] {
    MenuContent::me->SetVisible(false);
    MenuButtons::me->TweenOut();
    // The fade down is passed on as the callback of the loading, instead of being started here, so
    // that the two do not run at once.
    LevelController::me->StreamAndGotoLevel(number, kOrvelType, [] { Fader::FadeDown(); });
  });
}

}  // namespace game
