// Which links may be handed to the system.
#pragma once

#include <algorithm>
#include <string_view>

namespace platform {

// Anything else could name a file to run, or read as an option of the program that opens it.
inline bool IsOutsideLink(std::string_view url) {
  return (url.starts_with("https://") || url.starts_with("http://") ||
          url.starts_with("mailto:")) &&
         std::ranges::none_of(url, [](unsigned char c) { return c < ' '; });
}

}  // namespace platform
