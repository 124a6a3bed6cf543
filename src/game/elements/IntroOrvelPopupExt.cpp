#include "game/elements/IntroOrvelPopupExt.h"

#include "game/LevelFunctions.h"
#include "game/elements/Textbox.h"
#include "game/tools/Callback.h"
#include "game/tools/TextfieldHandler.h"
#include "platform/text/TextField.h"

namespace game {
namespace {

constexpr double kButtonScale = 0.8;
constexpr double kLeadingFactor = 0.5;  // the story keeps half of the language's leading

void HalveLeading(TextField& field) {
  platform::TextFormat format = field.Format();
  format.leading *= kLeadingFactor;
  field.SetFormat(format);
}

void Tell(TextField& field, const std::string& key) {
  field.SetAutoSize(platform::AutoSize::kCenter);
  field.SetTakesInput(false);
  TextfieldHandler::SetTextfieldTranslation(field, key);
  HalveLeading(field);
  // A change of language gives the field the language's whole leading again, before this runs.
  Callback::register_(CallbackEvent::ChangedLanguage, field, [&field] { HalveLeading(field); });
}

}  // namespace

void IntroOrvelPopupExt::onOpenCallbackUser() {
  Tell(Get<TextField>("introText"), "info_orvel");
  Tell(Get<TextField>("helpText"), "help_toby");

  TextButton& button = context->CreateTextBoxButton("Menu_continue");
  button.SetScale(kButtonScale);
  button.SetPosition(Get<Node>("continueButtonPos").Position());
  AddChild(button);
  const auto close = [this] { ClosePopupRef(); };
  context->OnClickButton(button.inner, close, kRepeatable);
}

}  // namespace game
