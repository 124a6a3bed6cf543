/*
 * Builds text boxes, buttons around such boxes, and plain fields that let the pointer through,
 * with their words looked up by key.
 */
#include "game/scripting/Texts.h"

#include <cmath>

#include "game/Main.h"
#include "game/elements/Textbox.h"
#include "game/tools/Callback.h"
#include "game/tools/TextfieldHandler.h"
#include "platform/text/TextField.h"

namespace game {
namespace {

constexpr double kTouchButtonScale = 1.6;
constexpr double kDesktopButtonScale = 1.3;

}  // namespace

Textbox& MakeTextbox(const std::string& key, const TextboxStyle& style) {
  auto& box = Make<Textbox>(style);
  TextfieldHandler::SetFontForTextfield(box.textField);
  TextfieldHandler::PopulateTextfield(box.textField, key);
  // Follows the font and the words, so that the box is built around the final text; the bus hears
  // of it after that.
  box.Rebuild();
  Callback::execute(CallbackEvent::CreatedTextbox, box, key);
  return box;
}

TextButton& MakeTextButton(const std::string& key, TextboxStyle style) {
  // Rounded up to a whole size: 12 becomes 19.2 and so 20 on mobile, 15.6 and so 16 on the
  // desktop.
  style.textSize =
      std::ceil(style.textSize * (Main::MOBILE ? kTouchButtonScale : kDesktopButtonScale));
  style.textAsBitmap = true;
  return Make<TextButton>(MakeTextbox(key, style));
}

TextField& MakeText(const std::string& key, int size, Rgb color, platform::TextAlign align) {
  auto& field = Make<TextField>();
  field.SetFormat({.size = static_cast<double>(size), .color = color, .align = align});
  field.SetTakesInput(false);
  TextfieldHandler::SetTextfieldTranslation(field, key);
  field.SetAutoSize(platform::AutoSize::kLeft);
  field.SetAutoSize(platform::AutoSize::kNone);
  return field;
}

}  // namespace game
