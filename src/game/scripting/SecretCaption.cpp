/*
 * Adds a line of text below a popup, and once all secrets are found a button that leads to the
 * prize form. AddSecretCaption first sends the popup to a higher goal, then places the additions
 * from its bottom edge in the popup's own coordinates. As children of the popup they move and
 * scale with it.
 */
#include "game/scripting/SecretCaption.h"

#include "game/LevelFunctions.h"
#include "game/Main.h"
#include "game/elements/MenuContent.h"
#include "game/elements/Textbox.h"
#include "game/tools/Callback.h"
#include "platform/text/TextField.h"

namespace game {
namespace {

constexpr double kRise = 50;
constexpr double kRiseForPrize = 60;
// Room below the letters, so that no descender touches the box's edge.
constexpr double kSpareHeight = 5;
constexpr double kSpareHeightOnTouch = 7;  // the plain caption's, in addition

// It stays centred under the picture when the language changes.
void AddCaption(Popup& popup, const std::string& key, int size, Point topCenter,
                double spareHeight) {
  TextField& caption =
      LevelFunctions::CreateText(key, size, platform::kWhite, platform::TextAlign::kCenter);
  // Passing through kLeft fits the box to the current words before it is fixed again, so the spare
  // height does not add up over several language changes. The x comes last, as it needs the new
  // width: 200 wide around 300 starts at 200.
  const auto fit = [&caption, topCenter, spareHeight] {
    caption.SetAutoSize(platform::AutoSize::kLeft);
    caption.SetAutoSize(platform::AutoSize::kNone);
    caption.SetBoxHeight(caption.BoxHeight() + spareHeight);
    caption.SetX(topCenter.x - caption.Width() / 2);
  };
  fit();
  caption.SetY(topCenter.y);
  popup.AddChild(caption);
  Callback::register_(CallbackEvent::ChangedLanguage, caption, fit);
}

void AddPrizeButton(Popup& popup, Point center) {
  TextButton& button = popup.context->CreateTextBoxButton("Menu_win_button");
  button.SetPosition(center);
  popup.AddChild(button);
  popup.context->GotoLinkOnClickButton(button.inner, MenuContent::GetPrizeFormLink());
}

}  // namespace

void AddSecretCaption(Popup& popup, bool foundAll) {
  popup.GrowTo(popup.CenteredPosition() - Point{0, foundAll ? kRiseForPrize : kRise});
  const Point bottom{popup.Width() / 2, popup.Height()};
  if (foundAll) {
    AddCaption(popup, "all_secrets", Main::MOBILE ? 28 : 20, bottom + Point{0, 15}, kSpareHeight);
    AddPrizeButton(popup, bottom + Point{0, Main::MOBILE ? 125.0 : 105.0});
  } else {
    // The box gets 5 to spare on the desktop and 5 + 7 = 12 on mobile.
    AddCaption(popup, "misc_secret", Main::MOBILE ? 30 : 22, bottom + Point{0, 45},
               kSpareHeight + (Main::MOBILE ? kSpareHeightOnTouch : 0));
  }
}

}  // namespace game
