/*
 * Replaces the keys in the credits' text columns with translations and lays the headings over them
 * as larger fields of their own. The middle column comes first, because the side columns and the
 * studio logo are placed by the height it ends up with. Within a column the font is set before the
 * text, and the headings come last, since they are placed by measuring the translated text.
 */
#include "game/elements/CreditsSheet.h"

#include <vector>

#include "game/tools/LanguageClass.h"
#include "game/tools/TextfieldHandler.h"
#include "platform/text/TextField.h"
#include "platform/text/Utf8.h"

namespace game {
namespace {

constexpr int kEditionLogo = 2;
constexpr char kPlainKey[] = "credits_helped";
constexpr double kHeadingSize = 25;
constexpr double kHeadingThickness = 160;
constexpr double kHeadingDrop = 22 + TextField::kGutter;  // from its line's top in the column
constexpr double kGapAboveStudioLogo = 11;

struct Heading {
  size_t start;  // the column's character at which it stands
  std::string text;
};

void SetFont(TextField& column) {
  TextfieldHandler::SetFontForTextfield(column);
  platform::TextFormat format = column.Format();
  format.leading /= 2;
  column.SetFormat(format);
  column.SetAutoSize(platform::AutoSize::kCenter);
}

// Fills in the plain key, and leaves a space where each heading belongs.
std::vector<Heading> Translate(TextField& column) {
  // Works line by line, with either break character ending a line. For example "a\rcredits_x\rb"
  // becomes "a\n \nb", with a heading at character 2, the space.
  const std::string drawn = column.Text();
  std::vector<Heading> headings;
  std::string text;
  // The last line has no break, so end becomes npos, substr takes the rest and the loop stops.
  for (size_t start = 0, end = 0; end != drawn.npos; start = end + 1) {
    end = drawn.find_first_of("\r\n", start);
    const std::string line = drawn.substr(start, end - start);
    if (start > 0) text += '\n';
    if (line.find('_') == line.npos) {
      text += line;
    } else if (line == kPlainKey) {
      text += LanguageClass::me->GetTranslation(line);
    } else {
      // The position counts decoded characters, not bytes, because it later indexes the column's
      // character boxes; an accented letter before it would otherwise push the heading too far.
      headings.push_back(
          {platform::DecodeUtf8(text).size(), LanguageClass::me->GetTranslation(line)});
      text += ' ';
    }
  }
  column.SetText(text);
  return headings;
}

void AddHeading(Clip& sheet, const TextField& column, const Heading& heading, double shift) {
  platform::TextFormat format = column.Format();
  format.size = kHeadingSize;
  auto& field = sheet.Add<TextField>();
  field.SetFormat(format);
  field.SetThickness(kHeadingThickness);
  field.SetBoxWidth(column.BoxWidth());
  field.SetText(heading.text);
  const double lineTop = column.CharacterBoxes().at(heading.start).value().y;
  field.SetPosition({column.X(), lineTop + kHeadingDrop + shift});
}

void SetColumn(Clip& sheet, TextField& column, double shift) {
  column.SetY(column.Y() + shift);
  for (const Heading& heading : Translate(column)) AddHeading(sheet, column, heading, shift);
}

}  // namespace

void TranslateCreditsSheet(Clip& sheet) {
  sheet.Get<Clip>("logo").GotoAndStop(kEditionLogo);

  auto& center = sheet.Get<TextField>("center");
  SetFont(center);
  // Measured after the font is set but before translation, so the difference is due to the text
  // alone: if the column grows from 400 to 430, the sides move down by 30.
  const double heightWithKeys = center.Height();
  SetColumn(sheet, center, 0);
  // The side columns stay level with the lower part of the middle one.
  for (const char* side : {"left", "right"}) {
    auto& column = sheet.Get<TextField>(side);
    SetFont(column);
    SetColumn(sheet, column, center.Height() - heightWithKeys);
  }
  sheet.Get<Clip>("qnLogo").SetY(center.Bounds().Bottom() + kGapAboveStudioLogo);
}

}  // namespace game
