// Reading the layers of a symbol or a group.
#pragma once

#include <vector>

#include "pack/timeline/Setting.h"
#include "pack/timeline/Strand.h"

namespace pack {

// Back to front, with groups and copies flattened.
std::vector<Strand> ReadLayers(const std::vector<Yaml>& layers, Setting& setting);

}  // namespace pack
