// The parts of a layer that are plain data: hot spots, text fields and windows.
#pragma once

#include "pack/source/Yaml.h"
#include "platform/timeline/Symbol.h"

namespace pack {

platform::HotSpot ReadHotSpot(const Yaml& shape);
platform::TextBlock ReadTextBlock(const Yaml& source);
platform::Window ReadWindow(const Yaml& source);

}  // namespace pack
