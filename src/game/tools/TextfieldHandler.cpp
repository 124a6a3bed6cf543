/*
 * Keeps one program-wide list of text elements with the translation key of each, so that text,
 * font and leading can be set again when the language changes. Binding a field formats it, lists
 * it and fills it, while text boxes join the list through a callback. On a change of language the
 * list is walked in order: fields are refilled and shifted by the language's offset, and text
 * boxes are refilled and rebuilt. Entries leave when their element is gone, when a text box is
 * removed, or when a destroyed level leaves them off the stage.
 */
#include "game/tools/TextfieldHandler.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "game/elements/Textbox.h"
#include "game/tools/Callback.h"
#include "game/tools/LanguageClass.h"
#include "platform/text/TextField.h"

namespace game {
namespace {

constexpr double kLeadingSize = 40;  // the font size for which a language gives its leading

struct Entry {
  Handle<Node> element;  // a text field or a text box
  std::string id;
  std::optional<double> origY;  // where a field stood at its first change of language
};

std::vector<Entry> elementInfo;

// Only appends: a change of language may be walking the list when a rebuild adds to it.
void Add(Node& element, const std::string& key) { elementInfo.push_back({element, key}); }

void DropExpired() {
  std::erase_if(elementInfo, [](const Entry& entry) { return !entry.element; });
}

void Refill(TextField& field, const std::string& key) {
  TextfieldHandler::SetFontForTextfield(field);
  TextfieldHandler::PopulateTextfield(field, key);
}

void ChangedLanguage(const std::string& code) {
  DropExpired();
  // By position: a text box that is rebuilt calls back into its owner, which may add to the list.
  for (size_t i = 0; i < elementInfo.size(); ++i) {
    Entry& entry = elementInfo[i];
    // A text box holds its text field as a member and is no field itself, so the two kinds are
    // told apart here.
    if (auto* field = dynamic_cast<TextField*>(entry.element.Get())) {
      Refill(*field, entry.id);
      if (!entry.origY) entry.origY = field->Y();
      // The offset is added to the remembered position and not to the current one, so changes do
      // not pile up: a field at 100 with offsets of 3 and then 5 stands at 103 and then at 105.
      field->SetY(*entry.origY + LanguageClass::getOffsetYForLanguage(code));
    } else if (auto* box = dynamic_cast<Textbox*>(entry.element.Get())) {
      Refill(box->textField, entry.id);
      // This comes last because the list may grow here and move its entries; `entry` must not be
      // used after it.
      box->Rebuild();
    }
  }
}

void RemovedTextbox(Textbox& box) {
  const auto found = std::ranges::find(elementInfo, Handle<Node>(box), &Entry::element);
  if (found != elementInfo.end()) elementInfo.erase(found);
}

void DropDetached() {
  std::erase_if(elementInfo,
                [](const Entry& entry) { return !entry.element || !entry.element->IsOnStage(); });
}

std::string WithLineBreaks(std::string text) {
  // The table spells a line break as a backslash and an n, which become one character, so a text
  // of four characters with one such pair ends with three. The search goes on from the new break,
  // which cannot match again.
  for (size_t at = 0; (at = text.find("\\n", at)) != text.npos;) text.replace(at, 2, 1, '\n');
  return text;
}

}  // namespace

void TextfieldHandler::init(Object& owner) {
  elementInfo.clear();
  Callback::register_(CallbackEvent::ChangedLanguage, owner, &ChangedLanguage);
  Callback::register_(CallbackEvent::CreatedTextbox, owner,
                      [](Textbox& box, const std::string& key) { AddTextElement(box, key); });
  Callback::register_(CallbackEvent::RemovedTextbox, owner, &RemovedTextbox);
  Callback::register_(CallbackEvent::destroyedLevel, owner, &DropDetached);
}

void TextfieldHandler::SetTextfieldTranslation(TextField& field, const std::string& key) {
  SetFontForTextfield(field);
  AddTextElement(field, key);
  PopulateTextfield(field, key);
}

void TextfieldHandler::SetFontForTextfield(TextField& field) {
  // The format is read, changed and set again, so that the field's other properties stay as they
  // are.
  platform::TextFormat format = field.Format();
  format.font = LanguageClass::me->getFontForCurrentLanguage();
  // The size loses its fraction first: a language's leading of 10 at size 30.7 gives 10 * 30 / 40
  // = 7.5.
  format.leading =
      LanguageClass::me->getLeadingForCurrentLanguage() * std::trunc(format.size) / kLeadingSize;
  field.SetFormat(format);
}

void TextfieldHandler::AddTextElement(TextField& field, const std::string& key) { Add(field, key); }

void TextfieldHandler::AddTextElement(Textbox& box, const std::string& key) { Add(box, key); }

std::string TextfieldHandler::KeyOf(const Node& element) {
  for (const Entry& entry : elementInfo) {
    if (entry.element.Get() == &element) return entry.id;
  }
  return "";
}

void TextfieldHandler::PopulateTextfield(TextField& field, const std::string& key) {
  // A listener may answer with another key to show. The first answer counts, and without one the
  // key itself is looked up.
  const auto answers = Callback::execute(CallbackEvent::prePopulateTextfield, key);
  const std::string& shown = answers.empty() ? key : answers.front();
  field.SetText(WithLineBreaks(LanguageClass::me->GetTranslation(shown)));
}

}  // namespace game
