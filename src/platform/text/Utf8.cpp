/*
 * Converts between UTF-8 and code points. The decoder takes one character at a time off the front
 * and uses up at least one byte for it, so it comes to an end on malformed input too.
 */
#include "platform/text/Utf8.h"

#include <bit>
#include <cstdint>

namespace platform {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kLastCharacter = 0x10FFFF;
constexpr int kBitsPerTrailByte = 6;

// Takes one character off the front of a text that is not empty.
char32_t TakeCharacter(std::string_view& text) {
  const auto lead = static_cast<std::uint8_t>(text.front());
  text.remove_prefix(1);
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  // A single leading one marks a trail byte without its lead, and no sequence is longer than four
  // bytes.
  if (length == 1 || length > 4) return kReplacement;

  char32_t character = lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    // The byte that does not fit stays in the text and starts the next character: E2 82 41 gives
    // U+FFFD and then "A".
    if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
    character = character << kBitsPerTrailByte | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  return character <= kLastCharacter ? character : kReplacement;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) characters += TakeCharacter(text);
  return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
  constexpr std::uint8_t kLeadMarks[] = {0x00, 0xC0, 0xE0, 0xF0};
  std::string text;
  for (const char32_t character : characters) {
    const int trail = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
    // U+20AC has two trail bytes: E0 | 2 makes the lead E2, and 82 and AC follow.
    text += static_cast<char>(kLeadMarks[trail] | character >> (kBitsPerTrailByte * trail));
    for (int i = trail - 1; i >= 0; --i) {
      text += static_cast<char>(0x80 | (character >> (kBitsPerTrailByte * i) & 0x3F));
    }
  }
  return text;
}

}  // namespace platform
