// Reading a figure's poses and cycles.
#pragma once

#include "pack/rig/Figure.h"

namespace pack {

// A name, a pose written out, a list of those, or "none".
Pose ReadPose(const Figure& figure, const Yaml& value);
Cycle ReadCycle(const Figure& figure, const Yaml& name);

// Whether it says "forward" rather than "back".
bool ReadBend(const Yaml& value);
// Fails at `where` unless the part has a drawing of that look in some view.
void RequireLook(const Figure& figure, const Figure::Part& part, const std::string& look,
                 const Yaml& where);

}  // namespace pack
