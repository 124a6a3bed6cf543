/*
 * Shows the instructions with a block of two link buttons below them. The block follows the height
 * of the text, and the buttons are centred as a row by their measured widths, icons included.
 */
#include "game/elements/menu/HelpView.h"

#include "game/Main.h"
#include "game/controllers/LevelController.h"
#include "game/elements/MenuContent.h"
#include "game/elements/Textbox.h"
#include "platform/Device.h"
#include "platform/text/TextField.h"

namespace game {
namespace {

constexpr double kHeadingSize = 10;
constexpr double kGapAboveBlock = 18;
constexpr double kButtonsTop = 28;
constexpr double kGapBetweenButtons = 12;
constexpr double kIconScale = 1.7;
constexpr double kGapAfterIcon = 12;
constexpr double kFeedback = 0.36;  // of the usual, since the buttons are wide

}  // namespace

HelpView::HelpView(MenuContent& panel)
    : MenuView(panel, "Menu_title_instructions"),
      instructions_(AddParagraph("Menu_instructions")),
      block_(Add<Container>()) {
  AddHeading(block_, "Menu_title_walkthrough", kHeadingSize, Main::WIDTH);

  // The panel is shared with the other views, so this lasts only while the two buttons are made.
  panel.scaleOffsetButton *= kFeedback;
  walkthrough_ = AddIconButton("Menu_title_walkthrough_button", "YoutubeIcon", [] {
    // Read at the click, so the link suits the level that is current then.
    const int level = LevelController::me->currentLevelInt;
    TheDevice().OpenLink(MenuContent::GetWalkthroughLinkForLevel(level));
  });
  chat_ = AddIconButton("Menu_title_discord_button", "DiscordIcon",
                        [] { TheDevice().OpenLink(MenuContent::GetDiscordLink()); });
  panel.scaleOffsetButton = panel.scaleOffsetButtonDef;

  // LayOut reads both buttons, so they have to exist by now.
  KeepLaidOut([this] { LayOut(); });
}

HelpView::IconButton HelpView::AddIconButton(const std::string& key, std::string_view icon,
                                             Handler<> onClick) {
  TextButton& button = AddTextButton(block_, key);
  button.SetY(kButtonsTop + SizeOf(button).y / 2);
  panel_.OnClickButton(button.inner, std::move(onClick), kRepeatable);
  // As a child of the face, the icon moves and scales with it.
  Clip& picture = button.inner.Add<Clip>(icon);
  picture.SetScale(kIconScale);
  return {button, picture};
}

void HelpView::LayOut() {
  block_.SetY(instructions_.Bounds().Bottom() + kGapAboveBlock);

  // Starting one gap below zero cancels the extra gap: widths of 100 and 150 give 262.
  double width = -kGapBetweenButtons;
  for (const auto& [button, icon] : {walkthrough_, chat_}) {
    // Icons are placed before widths are read, because they widen their buttons.
    icon->SetX(-(button->inner.textBoxBg->Width() + icon->Width()) / 2 - kGapAfterIcon);
    width += kGapBetweenButtons + button->Width();
  }
  double left = -width / 2;
  for (const Handle<TextButton>& button : {walkthrough_.button, chat_.button}) {
    // The icon puts the origin off centre, so the button is moved by the distance from its present
    // left edge to the wanted one. Running this again changes nothing.
    button->SetX(button->X() + left - button->Bounds().x);
    left += button->Width() + kGapBetweenButtons;
  }
}

}  // namespace game
