#include "game/elements/IntroOrvelPopupExt.h"

#include "game/LevelFunctions.h"
#include "game/elements/Textbox.h"
#include "game/tools/TextfieldHandler.h"
#include "platform/text/TextField.h"

namespace game {
namespace {

constexpr double kButtonScale = 0.8;

void Tell(TextField& field, const std::string& key) {
  field.SetAutoSize(platform::AutoSize::kCenter);
  field.SetTakesInput(false);
  TextfieldHandler::SetTextfieldTranslation(field, key);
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
