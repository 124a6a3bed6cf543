/*
 * Provides the common parts of the menu's views: headings with garlands, paragraphs, text buttons
 * and the grid of gardens. Positions that depend on the length or format of a text go through
 * KeepLaidOut, which applies them at once and again whenever the language changes. The derived
 * views build on this in their constructors and use the bounds that LayoutElements returns to
 * place what stands below the grid.
 */
#include "game/elements/menu/MenuView.h"

#include "game/elements/MenuContent.h"
#include "game/elements/Textbox.h"
#include "game/tools/Callback.h"
#include "game/tools/TextfieldHandler.h"
#include "platform/text/TextField.h"

namespace game {
namespace {

using platform::TextAlign;

constexpr double kTitleSize = 12;
constexpr double kTitleWidth = 300;
constexpr double kParagraphSize = 9;
constexpr double kParagraphWidth = 330;
constexpr double kParagraphTop = 30;
constexpr double kGapInPair = 10;

constexpr int kColumns = 3;
constexpr Point kGridStep{72, 80};

TextField& AddText(Container& parent, const std::string& key, double size, TextAlign align,
                   double width) {
  auto& field = parent.Add<TextField>();
  field.SetFormat({.size = size, .color = platform::kWhite, .align = align});
  field.SetBoxWidth(width);
  // Centres the box on the parent's x = 0: a width of 300 starts at -150.
  field.SetX(-width / 2);
  field.SetTakesInput(false);
  TextfieldHandler::SetTextfieldTranslation(field, key);
  return field;
}

}  // namespace

MenuView::MenuView(MenuContent& panel, const std::string& titleKey) : panel_(panel) {
  HangGarlands(AddHeading(*this, titleKey, kTitleSize, kTitleWidth));
}

void MenuView::HangGarlands(const TextField& title) {
  // The side both mirrors the garland and places it. A title 100 wide gets one at -50 and one at
  // 50, at the height of its baseline.
  for (const double side : {-1.0, 1.0}) {
    Clip& garland = Add<Clip>("MenuGarland");
    garland.SetScaleX(side);
    garland.SetTakesInput(false);
    KeepLaidOut([&garland, &title, side] {
      garland.SetPosition({side * title.TextWidth() / 2, title.Baseline()});
    });
  }
}

TextButton& MenuView::AddTextButton(Container& parent, const std::string& key) {
  // Being static, this has no panel_ to ask, so MenuContent::me must be set before a view with
  // text buttons is built.
  TextButton& button = MenuContent::me->CreateTextBoxButton(key);
  button.SetScale(targetScale);
  parent.AddChild(button);
  return button;
}

Point MenuView::SizeOf(const TextButton& button) {
  // Measured inside the button, before its scale, and then multiplied by the scale for display.
  // The answer therefore stays the same while an animation changes the button's scale.
  const Rect face = button.inner.textBoxBg->BoundsIn(button.inner);
  return Point{face.width, face.height} * targetScale;
}

// Each x depends on the other button's width. With faces 60 and 40 wide they are -25 and 35, so
// the faces cover -55 to 5 and 15 to 55: a gap of 10, centred as a whole. This takes each face to
// be centred on its button's origin.
std::pair<double, double> MenuView::PairUp(const TextButton& left, const TextButton& right) {
  return {-(kGapInPair + SizeOf(right).x) / 2, (kGapInPair + SizeOf(left).x) / 2};
}

TextField& MenuView::AddHeading(Container& parent, const std::string& key, double size,
                                double width) {
  TextField& heading = AddText(parent, key, size, TextAlign::kCenter, width);
  // Some languages move their texts down, which here would be onto what stands below.
  KeepLaidOut([&heading] { heading.SetY(0); });
  return heading;
}

TextField& MenuView::AddParagraph(const std::string& key) {
  TextField& field = AddText(*this, key, kParagraphSize, TextAlign::kJustify, kParagraphWidth);
  field.SetWordWrap(true);
  field.SetAutoSize(platform::AutoSize::kLeft);
  KeepLaidOut([field = Handle(field)] {
    // Starts from the field's present format, so that only the leading differs and the font is
    // kept.
    platform::TextFormat format = field->Format();
    format.leading /= 2;
    field->SetFormat(format);
    field->SetY(kParagraphTop);
  });
  return field;
}

Rect MenuView::LayoutElements(int count, const std::function<Node&(int index)>& make) {
  auto& grid = Add<Container>();
  for (int i = 0; i < count; ++i) {
    const int row = i / kColumns;
    // The second row is moved by half a column. Elements 3 and 4 land at x 36 and 108, between the
    // 0, 72 and 144 of the row above.
    const double column = i % kColumns + (row == 1 ? 0.5 : 0);
    // Elements are made in ascending order, one call for each index. The views rely on it when
    // they append to their lists of icons from inside the callback.
    Node& element = make(i);
    element.SetPosition({column * kGridStep.x, row * kGridStep.y});
    grid.AddChild(element);
  }
  const Rect bounds = grid.LocalBounds();
  grid.SetPosition({-bounds.Center().x, kContentTop - bounds.y});
  // Taken after the move and in the view's coordinates, so callers can place things by its bottom
  // edge.
  return grid.Bounds();
}

void MenuView::KeepLaidOut(Handler<> layOut) {
  // Has to run before the next line, which moves the handler away.
  layOut();
  Callback::register_(CallbackEvent::ChangedLanguage, *this, std::move(layOut));
}

}  // namespace game
