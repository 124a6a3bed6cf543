// Fills text fields from the translation table, and fills them again when the language changes.
#pragma once

#include <string>

#include "game/Platform.h"

namespace game {

class Textbox;

class TextfieldHandler {
 public:
  // Starts with no fields, and follows the bus for as long as `owner` lives.
  static void init(Object& owner);

  // Binds the field to the key: the next three in one.
  static void SetTextfieldTranslation(TextField& field, const std::string& key);
  // The selected language's font, and its leading for the field's size.
  static void SetFontForTextfield(TextField& field);
  static void AddTextElement(TextField& field, const std::string& key);
  static void PopulateTextfield(TextField& field, const std::string& key);

  static void AddTextElement(Textbox& box, const std::string& key);
  // The key that a field or text box is bound to; empty when there is none.
  static std::string KeyOf(const Node& element);
};

}  // namespace game
