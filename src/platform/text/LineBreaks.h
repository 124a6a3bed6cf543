// Where a paragraph may be wrapped.
#pragma once

#include <string_view>
#include <vector>

namespace platform {

// For each character, whether a line may end after it. These are Unicode's rules, except that
// Korean breaks between words only.
std::vector<bool> FindLineBreaks(std::u32string_view paragraph);

// Chinese and Japanese, which are written without spaces.
bool IsIdeographic(char32_t character);

}  // namespace platform
