// Finding fixtures and content in the source tree.
#pragma once

#include <string>

namespace support {

// The full path of a file given relative to the repository's root.
std::string SourceFile(const std::string& relative);

}  // namespace support
