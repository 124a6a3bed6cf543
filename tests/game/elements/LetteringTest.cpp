// The texts have to fit the room that the pictures leave them, in every language.
#include "game/GameTest.h"
#include "game/Main.h"
#include "game/elements/Popup.h"
#include "game/elements/TextBubble.h"
#include "game/elements/Textbox.h"
#include "game/tools/Helper.h"
#include "game/tools/LanguageClass.h"
#include "platform/text/TextField.h"
#include "support/SourceFile.h"
#include "walk/Sight.h"

namespace game {
namespace {

using Lettering = GameTest;

void SwitchTo(const std::string& code) {
  LanguageClass::me->changeLanguageByShort(code);
  Callback::execute(CallbackEvent::ChangedLanguage, code);
}

void InEveryLanguage(const std::function<void()>& check) {
  for (const Language& language : LanguageClass::languageDataAr) {
    SCOPED_TRACE(language.short_);
    SwitchTo(std::string(language.short_));
    check();
  }
  SwitchTo("en");
}

TEST_F(Lettering, EveryBubbleOfTheStoryShowsAllItsLetters) {
  int bubbles = 0;
  Play("until title");
  // The gardens choose a bubble's tail last.
  Callback::register_(CallbackEvent::SetTail, listener, [&](TextBubble& bubble) {
    if (!bubble.IsOnStage()) return;
    ++bubbles;
    bubble.SetScale(1);
    bubble.textbox.SetScale(1);
    const TextField& field = bubble.textbox.textField;
    InEveryLanguage([&] {
      const Rect letters = field.GlobalTransform().Apply(field.InkBounds());
      EXPECT_TRUE(Helper::rectInRect(letters, Main::rectDevice)) << field.Text();
    });
  });
  walk::PlayFile(*player, support::SourceFile("tests/walks/whole-game.walk"));
  EXPECT_EQ(bubbles, 9);
}

TEST_F(Lettering, TheGardensCaptionsTakeTwoLinesAtMost) {
  Play("tap SettingsButton\nwait 1");
  const std::vector<Node*> captions = walk::FindAll("levelText");
  ASSERT_EQ(captions.size(), 5);
  InEveryLanguage([&] {
    for (const Node* caption : captions) {
      const auto& field = dynamic_cast<const TextField&>(*caption);
      EXPECT_LE(field.LineCount(), 2) << field.Text();
    }
  });
}

class IntroLettering : public Lettering {
 protected:
  void Open(const walk::Options& options = {}) {
    Launch(options);
    Play("until heard Sleigh_Bells\ntap Menu_play\nuntil popup IntroOrvelPopupExt");
  }
  const TextField& Field(const std::string& name) const {
    return walk::TopPopup()->Get<TextField>(name);
  }
  // The letters, in the space of the popup, which is that of its drawing.
  Rect Letters(const std::string& name) const {
    const TextField& field = Field(name);
    const Rect ink = field.InkBounds();
    return {ink.x + field.X(), ink.y + field.Y(), ink.width, ink.height};
  }
};

TEST_F(IntroLettering, TheStoryAndTheHintKeepHalfTheLanguagesLeading) {
  struct Case {
    std::string code;
    double story, hint;  // at 30 and 24 points
  };
  // Opened in English, then changed while it is open.
  Open();
  const std::vector<Case> cases = {{"", -10.125, -8.1},
                                   {"ko", 9.375, 7.5},
                                   {"ru", -1.5, -1.2},
                                   {"zh-CN", 2.625, 2.1},
                                   {"en", -10.125, -8.1}};
  for (const auto& [code, story, hint] : cases) {
    SCOPED_TRACE(code);
    if (!code.empty()) SwitchTo(code);
    EXPECT_DOUBLE_EQ(Field("introText").Format().leading, story);
    EXPECT_DOUBLE_EQ(Field("helpText").Format().leading, hint);
  }
}

TEST_F(IntroLettering, TheStoryAndTheHintStayBetweenTheTrimmingsOfThePage) {
  // Where the storybook draws the right page, the holly above the story, the paw prints between
  // story and hint, and the ribbon that carries the continue button.
  constexpr double kPageLeft = 590, kPageRight = 1135, kUnderHolly = 68;
  constexpr double kTrailTop = 464, kTrailBottom = 495, kRibbonTop = 590;
  constexpr double kAir = 4;  // that the letters keep from all of them
  // The touch build has a hint of its own.
  for (const walk::Options& options : {walk::Options{}, walk::Options::Touch()}) {
    Open(options);
    InEveryLanguage([&] {
      const Rect story = Letters("introText").Inflated(kAir);
      const Rect hint = Letters("helpText").Inflated(kAir);
      EXPECT_GE(story.y, kUnderHolly) << Field("introText").Text();
      EXPECT_LE(story.Bottom(), kTrailTop) << Field("introText").Text();
      EXPECT_GE(hint.y, kTrailBottom) << Field("helpText").Text();
      EXPECT_LE(hint.Bottom(), kRibbonTop) << Field("helpText").Text();
      for (const Rect& letters : {story, hint}) {
        EXPECT_GE(letters.x, kPageLeft);
        EXPECT_LE(letters.Right(), kPageRight);
      }
    });
  }
}

}  // namespace
}  // namespace game
