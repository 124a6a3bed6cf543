// The 21 languages, the one selected, and the table that turns a key into the text to show.
#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

#include "game/Platform.h"
#include "game/tools/MeScope.h"

namespace game {

struct Language {
  std::string_view short_;     // its code
  std::string_view long_;      // its English name, which names its texts in a document
  std::string_view longLocal;  // its own name
};

class LanguageClass : public Object {
 public:
  static inline LanguageClass* me = nullptr;
  static const std::array<Language, 21> languageDataAr;

  // Registers the fonts, so their package must be in. It selects the system's language and starts
  // fetching corrections to the table.
  LanguageClass();

  // A code or name without an entry changes nothing.
  void changeLanguageByShort(std::string_view code);
  void changeLanguage(std::string_view name);
  std::string getLanguageShort() const { return std::string(currentLanguageData->short_); }

  // Each key of the document replaces the table's in all languages. False, and no change, when the
  // document is not well-formed.
  bool fillTranslation(std::string_view document);
  // The key itself when it has no text in the selected language.
  std::string GetTranslation(const std::string& key) const;

  static std::string getFontForLanguage(std::string_view code);
  // For a font of 40 points.
  static int getLeadingForLanguage(std::string_view code);
  // How far plain text fields move down.
  static int getOffsetYForLanguage(std::string_view code);
  std::string getFontForCurrentLanguage() const { return getFontForLanguage(getLanguageShort()); }
  int getLeadingForCurrentLanguage() const { return getLeadingForLanguage(getLanguageShort()); }

  const Language* currentLanguageData = &languageDataAr.front();

 private:
  using TextsByLanguage = std::map<std::string, std::string, std::less<>>;

  const std::string* Find(const std::string& key) const;
  void FetchUpdate();

  MeScope<LanguageClass> scope_{this};
  std::map<std::string, TextsByLanguage> translationsObj_;
};

}  // namespace game
