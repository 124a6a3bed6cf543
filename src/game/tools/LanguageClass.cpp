/*
 * Selects a language and finds texts by key in a table that is filled from the embedded document
 * and then corrected by a fetched one. Lookups read the selected language each time, so a change
 * of language needs no reload. When fetched texts have gone in, the ChangedLanguage event is sent
 * with the current code. Settings must exist before the constructor runs, because the fetch takes
 * its host from there.
 */
#include "game/tools/LanguageClass.h"

#include <algorithm>

#include "game/tools/Callback.h"
#include "game/tools/Helper.h"
#include "game/tools/Settings.h"
#include "platform/Device.h"
#include "platform/storage/Xml.h"
#include "platform/text/FontRegistry.h"
#include "platform/timeline/ClassSpace.h"

namespace game {
namespace {

constexpr char kEmbeddedDocument[] = "translations.xml";
constexpr char kUpdatePath[] = "/translate/pembo-translations.xml";
constexpr char kEditionSuffix[] = "_orvel";
constexpr const char* kFontClasses[] = {"MaliEmbedded", "JapaneseEmbedded", "AuraEmbedded",
                                        "Typo_DodamM", "BaliEmbedded"};

struct Lettering {
  const char* family;
  int leading;
  int offsetY;
};

// Any code not named here gets the last row, so "en" and an unknown code are both lettered in Mali
// Regular.
Lettering LetteringOf(std::string_view code) {
  if (code == "uk" || code == "ru") return {"Balsamiq Sans Regular", -4, 3};
  if (code == "zh" || code == "zh-CN" || code == "zh-TW") return {"Aura光榮日 ", 7, 11};
  if (code == "ko") return {"타이포_도담체 M", 25, 11};
  if (code == "ja") return {"コーポレート・ロゴＭ", 0, 11};
  return {"Mali Regular", -27, 0};
}

void RegisterFonts() {
  for (const char* className : kFontClasses) {
    // A class that is not found is passed over, and the other fonts are still registered.
    if (const platform::FontAsset* font = Classes().FindFont(className))
      platform::Fonts().Register(*font);
  }
}

}  // namespace

// The first entry is the selection an instance starts with. The second column must match the
// element names in the translation documents, letter for letter, since Find looks texts up by it.
// Selections are pointers into this array.
const std::array<Language, 21> LanguageClass::languageDataAr = {{
    {"en", "English", "English"},         {"fr", "French", "Français"},
    {"de", "German", "Deutsch"},          {"es", "Spanish", "Español"},
    {"pt", "Portuguese", "Português"},    {"it", "Italian", "Italiano"},
    {"nl", "Dutch", "Nederlands"},        {"pl", "Polish", "Polski"},
    {"ro", "Romanian", "Română"},         {"da", "Danish", "Dansk"},
    {"cs", "Czech", "Čeština"},           {"sv", "Swedish", "Svenska"},
    {"tr", "Turkish", "Türkçe"},          {"vi", "Vietnamese", "tiếng Việt"},
    {"fi", "Finnish", "Suomi"},           {"uk", "Ukrainian", "Yкраїнська"},
    {"ru", "Russian", "Русский"},         {"zh-CN", "SimChinese", "简体中文"},
    {"zh-TW", "TradChinese", "繁體中文"}, {"ja", "Japanese", "日本語"},
    {"ko", "Korean", "한국어"},
}};

LanguageClass::LanguageClass() {
  RegisterFonts();
  // An unknown code leaves the selection alone, so English has to be chosen before the device's
  // language is tried. Codes are compared whole: a device that reports plain "zh" matches no entry
  // and stays in English.
  changeLanguage("English");
  changeLanguageByShort(TheDevice().Facts().language);
  if (const std::string* translationsXML = Classes().FindDocument(kEmbeddedDocument)) {
    fillTranslation(*translationsXML);
  }
  // This comes after the embedded texts are in, so that fetched entries replace them and not the
  // reverse.
  FetchUpdate();
}

void LanguageClass::changeLanguageByShort(std::string_view code) {
  const auto found = std::ranges::find(languageDataAr, code, &Language::short_);
  if (found != languageDataAr.end()) currentLanguageData = &*found;
}

void LanguageClass::changeLanguage(std::string_view name) {
  const auto found = std::ranges::find(languageDataAr, name, &Language::long_);
  if (found != languageDataAr.end()) currentLanguageData = &*found;
}

bool LanguageClass::fillTranslation(std::string_view document) {
  const auto root = platform::ParseXml(document);
  if (!root) return false;
  for (const platform::XmlElement& entry : root->children) {
    TextsByLanguage texts;
    for (const platform::XmlElement& text : entry.children) texts[text.name] = text.text;
    // The whole entry is replaced, not merged. If a key had English and French and the new
    // document gives it English alone, its French text is gone. Keys that the document lacks stay
    // as they were, and of two entries with one name the later wins.
    translationsObj_[entry.Attribute("name")] = std::move(texts);
  }
  return true;
}

// The edition's own text wins: "play" is looked up as "play_orvel", then as "play", and is finally
// returned as it stands. An edition entry without a text in the selected language falls through to
// the plain key.
std::string LanguageClass::GetTranslation(const std::string& key) const {
  if (const std::string* text = Find(key + kEditionSuffix)) return *text;
  if (const std::string* text = Find(key)) return *text;
  // Keys that contain "_touch" may be absent without a line on the console.
  if (key.find("_touch") == key.npos) {
    Helper::Trace(key + " not found in translation: " + std::string(currentLanguageData->long_));
  }
  return key;
}

std::string LanguageClass::getFontForLanguage(std::string_view code) {
  return LetteringOf(code).family;
}

int LanguageClass::getLeadingForLanguage(std::string_view code) {
  return LetteringOf(code).leading;
}

int LanguageClass::getOffsetYForLanguage(std::string_view code) {
  return LetteringOf(code).offsetY;
}

// Null when either the key or its text in the selected language is absent. A text that is present
// but empty counts as found. The pointer leads into the table, so it must not be kept across a
// fillTranslation.
const std::string* LanguageClass::Find(const std::string& key) const {
  const auto entry = translationsObj_.find(key);
  if (entry == translationsObj_.end()) return nullptr;
  const auto text = entry->second.find(currentLanguageData->long_);
  return text == entry->second.end() ? nullptr : &text->second;
}

void LanguageClass::FetchUpdate() {
  const auto arrived = [self = Handle(*this)](const std::optional<std::string>& document) {
    if (!document) return Helper::Trace("no connection to language");
    // The reply can come after this object is gone, hence the test of `self` first. A malformed
    // document changes nothing and sends no event.
    if (self && self->fillTranslation(*document)) {
      Callback::execute(CallbackEvent::ChangedLanguage, self->getLanguageShort());
    }
  };
  const std::string& host = Settings::me->translationsHost;
  // Without a host the fetch is skipped and ends as a failed one does, with the embedded texts
  // kept.
  if (host.empty()) return arrived(std::nullopt);
  TheDevice().Fetch("https://" + host + kUpdatePath, arrived);
}

}  // namespace game
