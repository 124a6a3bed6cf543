// Saving pixels as a PNG file.
#pragma once

#include <string>

#include "platform/display/Image.h"

namespace platform {

// Makes the folder if need be. Throws when the file cannot be written.
void WritePng(const Pixels& pixels, const std::string& file);

}  // namespace platform
