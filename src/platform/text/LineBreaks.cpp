/*
 * Has the linebreak library judge the place after each character, then takes back the breaks that
 * would split a Korean word.
 */
#include "platform/text/LineBreaks.h"

#include <linebreak.h>

#include <string>

namespace platform {
namespace {

bool IsHangul(char32_t character) { return character >= 0xAC00 && character <= 0xD7A3; }

bool IsInsideKoreanWord(char32_t before, char32_t after) {
  // Hangul on either side is enough to forbid the break, unless a space comes before it.
  return before != U' ' && (IsHangul(before) || IsHangul(after));
}

}  // namespace

std::vector<bool> FindLineBreaks(std::u32string_view paragraph) {
  // A static is initialized once, so the tables are built at the first call only.
  [[maybe_unused]] static const bool kTablesBuilt = (init_linebreak(), true);
  if (paragraph.empty()) return {};

  const std::vector<utf32_t> codes(paragraph.begin(), paragraph.end());
  std::string kinds(codes.size(), LINEBREAK_NOBREAK);
  set_linebreaks_utf32(codes.data(), codes.size(), nullptr, kinds.data());

  // The last entry stays true, since a line may end with the paragraph.
  std::vector<bool> breaks(codes.size(), true);
  for (size_t i = 0; i + 1 < codes.size(); ++i) {
    breaks[i] =
        kinds[i] == LINEBREAK_ALLOWBREAK && !IsInsideKoreanWord(paragraph[i], paragraph[i + 1]);
  }
  return breaks;
}

bool IsIdeographic(char32_t character) {
  return (character >= 0x2E80 && character <= 0x9FFF) ||
         (character >= 0xFF00 && character <= 0xFFEF);
}

}  // namespace platform
