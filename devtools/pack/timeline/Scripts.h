// A symbol's labels and frame scripts.
#pragma once

#include <set>

#include "pack/source/Yaml.h"
#include "platform/timeline/Symbol.h"

namespace pack {

// The symbol has to know its frame count already.
void ReadLabelsAndScripts(const Yaml& source, platform::Symbol& symbol);

// The frames on which it stops or jumps, and its last.
std::set<int> RestsOf(const platform::Symbol& symbol);

}  // namespace pack
