// Makes translated texts that follow the language from then on.
#pragma once

#include <string>

#include "game/Platform.h"
#include "game/scripting/Options.h"
#include "platform/timeline/Symbol.h"

namespace game {

class TextButton;
class Textbox;

Textbox& MakeTextbox(const std::string& key, const TextboxStyle& style);
TextButton& MakeTextButton(const std::string& key, TextboxStyle style);
TextField& MakeText(const std::string& key, int size, Rgb color, platform::TextAlign align);

}  // namespace game
