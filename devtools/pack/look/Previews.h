// The pictures that lumvale-pack makes for looking at the content.
#pragma once

#include <string>

#include "pack/Arguments.h"
#include "pack/package/Studio.h"

namespace pack {

// `command` is show, sheet, draw, poses or cycles.
platform::Pixels Preview(const std::string& command, const std::string& subject,
                         const Arguments& arguments, Studio& studio);

}  // namespace pack
