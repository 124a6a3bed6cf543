/*
 * Checks that a change of language refills the text fields bound to a key, that a downloaded table
 * replaces the shipped one only when it arrives whole from a host with an accepted certificate,
 * and that the shipped table is complete. Most tests fill the table from one small document and
 * then switch languages through Choose, which changes the language first and announces it
 * afterwards.
 */
#include "game/GameTest.h"
#include "game/elements/Textbox.h"
#include "game/tools/LanguageClass.h"
#include "game/tools/TextfieldHandler.h"
#include "platform/storage/Xml.h"
#include "platform/text/TextField.h"
#include "platform/text/Typeface.h"
#include "platform/text/Utf8.h"
#include "platform/timeline/ClassSpace.h"
#include "support/LoopbackServer.h"

namespace game {
namespace {

// In this raw string \n is a backslash and an n, which filling the table turns into a line break.
// The _orvel entry wins where it has the language: English gives Pembo, while Dutch, which it
// lacks, still comes from cat.
constexpr char kDocument[] = R"(<language>
  <TRANSLATION name="cat">
    <English>cat</English><Dutch>kat\nje</Dutch><Korean>고양이</Korean><German/>
  </TRANSLATION>
  <TRANSLATION name="cat_orvel"><English>Pembo</English></TRANSLATION>
  <TRANSLATION name="Menu_reset"><Dutch>Opnieuw!</Dutch></TRANSLATION>
</language>)";

class LanguageTest : public GameTest {
 protected:
  static void Choose(const std::string& code) {
    LanguageClass::me->changeLanguageByShort(code);
    Callback::execute(CallbackEvent::ChangedLanguage, code);
  }
};

TEST_F(LanguageTest, AChangeRefillsBoundFields) {
  Launch({.device = {.language = "xx"}});
  Play("until title\nexpect saved language en");
  LanguageClass::me->fillTranslation(kDocument);
  auto& field = TheStage().Add<TextField>();
  field.SetFormat({.size = 20.5});
  field.SetY(100);
  TextfieldHandler::SetTextfieldTranslation(field, "cat");

  // The order of the rows matters, because each starts from the state the last one left. The shift
  // in y is taken from the original 100 and does not add up: Korean gives 111, Japanese after it
  // 111 again and not 122, and Dutch returns to 100.
  const struct {
    const char* code;
    const char* text;
    double leading;
    double y;
  } cases[] = {{"ko", "고양이", 12.5, 111},   {"ja", "cat", 0, 111},  {"ru", "cat", -2, 103},
               {"nl", "kat\nje", -13.5, 100}, {"de", "", -13.5, 100}, {"en", "Pembo", -13.5, 100}};
  for (const auto& [code, text, leading, y] : cases) {
    Choose(code);
    EXPECT_EQ(field.Text(), text);
    EXPECT_EQ(field.Format().leading, leading);
    EXPECT_EQ(field.Y(), y);
    // Fails if the font named in the format is looked up as some other family.
    EXPECT_EQ(platform::Fonts().Find(field.Format().font)->family, field.Format().font);
  }

  const Kept<TextField> detached = field;
  field.RemoveFromParent();
  // Once the level is destroyed, a field that is off the stage is no longer refilled, so the
  // English text stays although Dutch is chosen.
  Callback::execute(CallbackEvent::destroyedLevel);
  Choose("nl");
  EXPECT_EQ(field.Text(), "Pembo");
}

// A text box's rebuild may bind a new field while a change walks the bound ones; a field that is
// gone and went before it must not make that walk lose its place.
TEST_F(LanguageTest, AFieldBoundDuringAChangeLeavesNoneUnfilled) {
  Play("until title");
  LanguageClass::me->fillTranslation(kDocument);
  TextfieldHandler::SetTextfieldTranslation(Make<TextField>(), "cat");
  auto& box = TheStage().Add<Textbox>(TextboxStyle{});
  TextfieldHandler::AddTextElement(box, "cat");
  box.RebuildDoneCallback = [] {
    TextfieldHandler::SetTextfieldTranslation(TheStage().Add<TextField>(), "cat");
  };
  // Bound after the box, so a walk that lost its place would miss this one.
  auto& last = TheStage().Add<TextField>();
  TextfieldHandler::SetTextfieldTranslation(last, "cat");
  Play("wait 0.1");

  Choose("nl");
  EXPECT_EQ(last.Text(), "kat\nje");
}

TEST_F(LanguageTest, OnlyAGoodDocumentFromATrustedHostUpdatesTheTable) {
  // In the second row sizeof counts the closing null, so taking off 5 drops the last four
  // characters and cuts the end tag short.
  const struct {
    int status;
    std::string body;
    bool trusted;
    bool updates;
  } cases[] = {{200, kDocument, true, true},
               {200, std::string(kDocument, sizeof kDocument - 5), true, false},
               {500, kDocument, true, false},
               {200, kDocument, false, false}};
  Note(CallbackEvent::ChangedLanguage, "changed");
  for (const auto& [status, body, trusted, updates] : cases) {
    // The server has to exist before the settings are written, since they name its host.
    const support::LoopbackServer server(status, body);
    Write(PackagesFile("settings.xml"),
          "<settings><translationsHost>" + server.Host() + "</translationsHost></settings>");
    Launch({.device = {.certificateFile = trusted ? server.CertificateFile() : ""}});
    Play("given language nl\nuntil title");

    EXPECT_EQ(Noted(), updates ? "changed changed" : "changed");
    EXPECT_EQ(LanguageClass::me->GetTranslation("Menu_reset") == "Opnieuw!", updates);
    Choose("en");
    // Called only to clear what Choose has just noted, so that the next case starts from nothing.
    Noted();
    // The test document has no English for this key, so the key itself comes back once that table
    // is in use.
    EXPECT_EQ(LanguageClass::me->GetTranslation("Menu_reset") == "Menu_reset", updates);
    if (trusted) {
      EXPECT_THAT(server.Requests().at(0),
                  testing::HasSubstr(" /translate/pembo-translations.xml "));
    }
  }
}

TEST_F(LanguageTest, EveryKeyHasEveryLanguageAndEveryCharacterAGlyph) {
  Play("until title");
  const auto table = platform::ParseXml(*Classes().FindDocument("translations.xml")).value();
  ASSERT_FALSE(table.children.empty());
  for (const platform::XmlElement& entry : table.children) {
    for (const Language& language : LanguageClass::languageDataAr) {
      SCOPED_TRACE(entry.Attribute("name") + " in " + std::string(language.long_));
      const platform::XmlElement* text = entry.Child(language.long_);
      ASSERT_TRUE(text && !text->text.empty());
      const auto& font =
          *platform::Fonts().Find(LanguageClass::getFontForLanguage(language.short_));
      for (const char32_t character : platform::DecodeUtf8(text->text)) {
        // The check is on the typeface that Covering picks, which need not belong to the
        // language's own font. A line break needs no glyph.
        EXPECT_TRUE(character == U'\n' ||
                    platform::Fonts().Covering(character, font).typeface->Has(character))
            << platform::EncodeUtf8({&character, 1});
      }
    }
  }
}

}  // namespace
}  // namespace game
