/*
 * Stacks a paragraph, a row of link buttons and two text buttons. Both text buttons are placed
 * from the bottom of the links, so the links must be in place and measured first.
 */
#include "game/elements/menu/InfoView.h"

#include "game/controllers/GraphicsController.h"
#include "game/elements/CreditsRollPopup.h"
#include "game/elements/MenuContent.h"
#include "game/elements/Textbox.h"
#include "game/elements/menu/LinkButtons.h"

namespace game {
namespace {

constexpr double kLinksTop = 114;
constexpr double kLinkFeedback = 0.06;
constexpr double kCreditsGap = 14;  // both below the links
constexpr double kEarlierProductGap = 44;

// Moves the opened credits out of the usual popup layer. Shade and holder go to separate parents,
// so both have to be moved.
void LiftAboveMenu(Popup& roll) {
  GraphicsController::uiFill->AddChild(roll.shade);
  GraphicsController::uiShowAll2->AddChild(roll.holder);
}

}  // namespace

InfoView::InfoView(MenuContent& panel) : MenuView(panel, "Menu_title_credits") {
  AddParagraph("info_orvel");

  Clip& links = Add<Clip>("PopupInfo");
  links.SetY(kLinksTop);
  for (Clip* button : links.ChildrenOfType<Clip>()) Flags(*button).scaleOffset = kLinkFeedback;
  ConnectLinkButtons(panel, links, MenuContent::GetDiscordLink());

  // With links 40 high this is 154, and the buttons start at 168 and 198. The first must therefore
  // stay under 30 high to clear the second.
  const double bottom = kLinksTop + links.Height();
  TextButton& moreButton = AddButtonAt("Menu_moreCredits", bottom + kCreditsGap);
  panel.OpenPopupOnClickButton(moreButton.inner, CreditsRollPopup::kClassName,
                               {.onOpenCallback = &LiftAboveMenu});
  panel.GotoLinkOnClickButton(AddButtonAt("download_pembo", bottom + kEarlierProductGap).inner,
                              MenuContent::GetStoreLink());
}

TextButton& InfoView::AddButtonAt(const std::string& key, double top) {
  TextButton& button = AddTextButton(*this, key);
  // A button's origin is at its middle: a top of 168 and a height of 24 give 180.
  button.SetY(top + SizeOf(button).y / 2);
  return button;
}

}  // namespace game
