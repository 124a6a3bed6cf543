/*
 * Lays out a button for each entry of the language table and switches the game when one is
 * clicked. The constructor builds the buttons and places them as one centred block. While a button
 * is made, its highlight is filed in bgSelected_ under the language's code. A click then looks the
 * code up there, moves the highlight, and changes, saves and announces the language.
 */
#include "game/elements/menu/LanguageView.h"

#include "game/elements/MenuContent.h"
#include "game/tools/Callback.h"
#include "game/tools/LanguageClass.h"
#include "game/tools/SaveLoader.h"
#include "platform/display/Shape.h"
#include "platform/text/TextField.h"

namespace game {
namespace {

constexpr int kRows = 6;
constexpr Point kStep{80, 30};

constexpr double kLabelSize = 10;
constexpr double kLabelThickness = 100;
constexpr double kBaseline = 3.6;  // below the middle of the button
constexpr double kPadding = 5;
constexpr double kHeight = 22;
constexpr double kCornerRadius = 3.5;
constexpr double kPlainAlpha = 0.2;
constexpr Rgb kSelectedColor = 0x557B24;
constexpr double kFadeSeconds = 0.4;

// About the origin. The fonts' ascents differ, so labels are aligned by their baseline.
TextField& MakeLabel(const Language& language) {
  const std::string family = LanguageClass::getFontForLanguage(language.short_);
  auto& label = Make<TextField>();
  label.SetFormat({.font = family, .size = kLabelSize, .color = platform::kWhite});
  label.SetThickness(kLabelThickness);
  label.SetText(std::string(language.longLocal));
  label.SetAutoSize(platform::AutoSize::kLeft);
  label.SetPosition({-label.BoxWidth() / 2, kBaseline - label.Baseline()});
  return label;
}

Shape& AddBackground(Container& button, const Rect& area, Rgb color, double alpha) {
  auto& shape = button.Add<Shape>();
  shape.FillRect(area, color, kCornerRadius);
  shape.SetAlpha(alpha);
  return shape;
}

}  // namespace

LanguageView::LanguageView(MenuContent& panel) : MenuView(panel, "Menu_title_languages") {
  auto& block = Add<Container>();
  for (const Language& language : LanguageClass::languageDataAr) {
    // The count is taken before the button is added, so it is the button's own index, and columns
    // fill downwards. The eighth language finds 7 children: column 1, row 1, placed at (80, 30).
    const int column = block.ChildCount() / kRows;
    const int row = block.ChildCount() % kRows;
    Clip& button = CreateLanguageButton(language);
    button.SetPosition({column * kStep.x, row * kStep.y});
    block.AddChild(button);
  }
  // The buttons are drawn about their origins, so the block's bounds begin left of and above its
  // own origin. Both offsets have to be taken off to centre it and put its top at kContentTop.
  const Rect bounds = block.LocalBounds();
  block.SetPosition({-bounds.Center().x, kContentTop - bounds.y});
}

void LanguageView::SelectLanguageButton(const std::string& languageShort) {
  if (!bgSelected_.contains(languageShort)) return;
  for (const auto& [candidate, background] : bgSelected_) {
    // A fade from an earlier choice may still be running and would go on setting the same alpha.
    StopTweens(background);
    Animate(background, kFadeSeconds).Alpha(candidate == languageShort ? 1 : 0);
  }
  LanguageClass::me->changeLanguageByShort(languageShort);
  SaveLoader::SetData("language", languageShort);
  // The event goes out last, so that its listeners find the language already changed and saved.
  Callback::execute(CallbackEvent::ChangedLanguage, languageShort);
}

Clip& LanguageView::CreateLanguageButton(const Language& language) {
  const std::string languageShort(language.short_);
  TextField& label = MakeLabel(language);
  // A text 40 wide gives a button 50 wide.
  const double width = label.TextWidth() + 2 * kPadding;
  const Rect area{-width / 2, -kHeight / 2, width, kHeight};

  auto& button = Make<Clip>();
  button.SetName(languageShort);
  AddBackground(button, area, platform::kWhite, kPlainAlpha);
  // The highlight lies over the plain background and under the label. It starts transparent, and
  // SelectLanguageButton changes nothing but its alpha.
  bgSelected_[languageShort] = AddBackground(button, area, kSelectedColor, 0);
  button.AddChild(label);
  // The code is captured by value, because the click comes long after this call has returned.
  panel_.OnClickButton(
      button, [this, languageShort] { SelectLanguageButton(languageShort); }, kRepeatable);
  return button;
}

}  // namespace game
