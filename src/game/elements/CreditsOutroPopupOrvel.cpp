/*
 * Finishes the outro credits popup as it opens: it hides two of the drawn buttons, retimes the
 * opening animation, translates the drawn texts and puts working buttons where placeholders stand.
 * The link rule made at opening lasts until the close callback disconnects it. Clicks lead to
 * store pages, to the achievements view or, behind a fade, to the completion of the garden.
 */
#include "game/elements/CreditsOutroPopupOrvel.h"

#include "game/Main.h"
#include "game/elements/Fader.h"
#include "game/elements/MenuButtons.h"
#include "game/elements/MenuContent.h"
#include "game/elements/Textbox.h"
#include "game/elements/menu/LinkButtons.h"
#include "game/tools/Settings.h"
#include "game/tools/TextfieldHandler.h"
#include "platform/Device.h"
#include "platform/text/TextField.h"

namespace game {
namespace {

constexpr int kEditionLogo = 2;
constexpr double kGrowingSeconds = 3;
constexpr double kShadeAlpha = 0.45;
constexpr double kShadeSeconds = 1;
constexpr double kButtonTextSize = 12;
constexpr double kButtonScale = 0.7;
constexpr double kTouchDrop = 20;

void ShowSecrets() {
  MenuButtons::me->TweenIn();
  MenuButtons::me->resetButtonsAndSetButtonState("achievements");
  MenuContent::me->SetToView("achievements");
}

}  // namespace

CreditsOutroPopupOrvel::CreditsOutroPopupOrvel() : Popup("OutroCreditsOrvel") {
  canClickOut = false;
  onCloseCallbackUser = [this] { languageRule_.Disconnect(); };
}

void CreditsOutroPopupOrvel::onOpenCallbackUser() {
  closeButton->SetVisible(false);
  Get<Node>("brackwendButton").SetVisible(false);
  Get<Clip>("logo").GotoAndStop(kEditionLogo);
  // Retimes the tweens already running on the holder; the shade gets a fade of its own instead.
  for (Tween& growing : platform::TweensOf(holder)) growing.SetDuration(kGrowingSeconds);
  StopTweens(shade);
  Animate(shade, kShadeSeconds).Alpha(kShadeAlpha);

  // Runs before the buttons are added, so the scan meets only the drawn fields.
  TranslateTexts();
  AddButtons();
  languageRule_ = ConnectLinkButtons(context, *this, Settings::me->earlierProductChat);
}

// A field that was drawn with a key in it shows that key's text.
void CreditsOutroPopupOrvel::TranslateTexts() {
  for (TextField* field : ChildrenOfType<TextField>()) {
    const std::string key = field->Text();
    // An underscore marks a key: play_again is looked up, while Play again stays as drawn.
    if (key.find('_') != key.npos) TextfieldHandler::SetTextfieldTranslation(*field, key);
  }
}

void CreditsOutroPopupOrvel::AddButtons() {
  AddButton(Main::MOBILE ? "Menu_review" : "steampage_link", "reviewButtonPos",
            [] { TheDevice().OpenLink(MenuContent::GetStoreLinkOrvel(true)); });
  AddButton("download_pembo", "linkPemboButtonPos",
            [] { TheDevice().OpenLink(MenuContent::GetStoreLink()); });
  // The buttons are made while this list is built, so it must come before the return; only the
  // shift down by 20 is for mobile.
  Node* const rightHandSide[] = {
      &Get<Node>("text_secrets"), &AddButton("secrets_button", "secretButtonPos", &ShowSecrets),
      &AddButton("play_again", "playAgainButtonPos", [this] { PlayAgain(); })};
  if (!Main::MOBILE) return;
  for (Node* node : rightHandSide) node->SetY(node->Y() + kTouchDrop);
}

TextButton& CreditsOutroPopupOrvel::AddButton(const std::string& key, const char* placeholder,
                                              Handler<> onClick) {
  TextButton& button = context->CreateTextBoxButton(key, {.textSize = kButtonTextSize});
  Node& place = Get<Node>(placeholder);
  button.SetScale(kButtonScale);
  button.SetPosition(place.Position());
  place.RemoveFromParent();
  AddChild(button);
  context->OnClickButton(button.inner, std::move(onClick), kRepeatable);
  return button;
}

void CreditsOutroPopupOrvel::PlayAgain() {
  // Captures the garden instead of the popup, because ClosePopup runs first and the garden is
  // still needed afterwards.
  Fader::Transition([garden = context] {
    garden->ClosePopup();
    garden->SetSaving(true);
    garden->CompletedLevel();
  });
}

}  // namespace game
