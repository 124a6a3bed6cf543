// Texts are UTF-8 everywhere; where characters are counted, they are code points.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// A byte that belongs to no character becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);

}  // namespace platform
