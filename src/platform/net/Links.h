// Which links may be handed to the system.
#pragma once

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

namespace platform {

// Anything else could name a file to run, or read as an option of the program that opens it.
inline bool IsOutsideLink(std::string_view url) {
  return (url.starts_with("https://") || url.starts_with("http://") ||
          url.starts_with("mailto:")) &&
         std::ranges::none_of(url, [](unsigned char c) { return c < ' '; });
}

// For an absolute path.
inline std::string FileUrl(std::string_view path) {
  constexpr char kDigits[] = "0123456789ABCDEF";
  std::string url = "file://";
  for (const unsigned char c : path) {
    if (c == '/' || std::isalnum(c)) {
      url += static_cast<char>(c);
    } else {
      url += {'%', kDigits[c / 16], kDigits[c % 16]};
    }
  }
  return url;
}

}  // namespace platform
