/*
 * Shows a translated text in a popup when its button is clicked, and a reading tip until the
 * player has opened one. RegisterTextPopup puts the tip up if the saved flag is not set and no
 * other tip is shown. Opening a text sets the flag, takes the tip down and lays out the words. The
 * tip also goes when a popup closes or the scene leaves the stage.
 */
#include "game/scripting/TextPopup.h"

#include "game/LevelFunctions.h"
#include "game/Main.h"
#include "game/controllers/GraphicsController.h"
#include "game/elements/Textbox.h"
#include "game/tools/Callback.h"
#include "game/tools/SaveLoader.h"
#include "game/tools/TextfieldHandler.h"
#include "platform/text/TextField.h"

namespace game {
namespace {

constexpr const char* kTipHeededKey = "clickedTextAfterTip";
constexpr double kTipY = 50;
constexpr double kTipRise = 20;
constexpr double kTipDrop = 80;
constexpr double kTextRise = 35;
constexpr double kSpareHeight = 5;

bool TipIsHeeded() { return SaveLoader::GetData(kTipHeededKey).Flag(); }

// The one reading tip that is up or on its way up. Every text hot spot shares it, so a close-up
// with several of them shows one tip, and opening any of their texts takes it away.
Handle<Textbox>& TipShown() {
  static Handle<Textbox> tip;
  return tip;
}

void Forget(const Handle<Textbox>& tip) {
  // The slot may hold a newer tip by now, which an old one's callback must not clear.
  if (TipShown() == tip) TipShown() = nullptr;
}

Tween TakeDown(const Handle<Textbox>& tip, double seconds) {
  // Forgotten at once, not after the fade, so the tip is not taken down twice. Stopping the tweens
  // ends a delayed entrance that would otherwise work against the fade.
  Forget(tip);
  StopTweens(tip);
  return Animate(tip, seconds).Alpha(0).Then([tip] { tip->RemoveFromParent(); });
}

void ShowReadingTip(LevelFunctions& scene) {
  const Handle<Textbox> tip = scene.CreateTextbox("click_to_read", {.textAsBitmap = false});
  GraphicsController::popups->AddChild(tip);
  tip->SetPosition({Main::WIDTH / 2, kTipY + kTipRise});
  tip->SetAlpha(0);
  Animate(tip, 0.8).Y(kTipY).Alpha(1).Delay(1.4);

  Callback::registerOnce(CallbackEvent::closedPopup, *tip,
                         [tip] { TakeDown(tip, 0.15).Y(tip->Y() + kTipDrop); });
  // The tip sits in the popups layer and not in the scene, so it has to be removed separately.
  scene.removedFromStage.Connect(*tip, [tip] {
    Forget(tip);
    tip->RemoveFromParent();
  });
  TipShown() = tip;
}

void PlaceText(TextField& field) {
  platform::TextFormat format = field.Format();
  // Needs the text in place, since the line count decides: one line is centred, several are
  // aligned left.
  format.align = field.LineCount() > 1 ? platform::TextAlign::kLeft : platform::TextAlign::kCenter;
  field.SetFormat(format);
  field.SetY((Main::HEIGHT - field.TextHeight()) / 2 - kTextRise);
}

void ShowText(Popup& popup, const std::string& key) {
  LevelFunctions::SetPopupToCloseOnClickAnywhere(popup);
  popup.closeButton->SetVisible(false);

  auto& field = popup.Get<TextField>("textfield");
  TextfieldHandler::SetTextfieldTranslation(field, key);
  field.SetAutoSize(platform::AutoSize::kCenter);
  field.SetAutoSize(platform::AutoSize::kNone);
  // Shifts the field by the distance between its centre and the screen's: with the screen's centre
  // at 400 and the field's at 380 it moves 20 to the right.
  field.SetX(field.X() + Main::WIDTH / 2 - field.Bounds().Center().x);
  field.SetBoxHeight(field.BoxHeight() + kSpareHeight);
  PlaceText(field);

  const Connection following =
      Callback::register_(CallbackEvent::ChangedLanguage, field, [&field] { PlaceText(field); });
  // Ends the language callback with the popup, as it refers to this popup's field.
  LevelFunctions::OnClosePopup(popup, [following] { Callback::unregister(following); });
}

}  // namespace

void RegisterTextPopup(LevelFunctions& scene, Node& button, std::string key) {
  if (!TipIsHeeded() && !TipShown()) ShowReadingTip(scene);
  const auto onOpen = [key = std::move(key)](Popup& popup) {
    if (!TipIsHeeded()) SaveLoader::SetData(kTipHeededKey, true);
    if (const Handle<Textbox> tip = TipShown()) TakeDown(tip, 1).Scale(1.5);
    ShowText(popup, key);
  };
  scene.OpenPopupOnClick(
      button, "popuptext",
      {.onOpenCallback = onOpen, .look = {.drawOutline = false, .fromMouse = false}});
}

}  // namespace game
