// From a pose as written to the turn of every bone: limbs bend so that their ends get there.
#pragma once

#include <vector>

#include "pack/rig/Figure.h"

namespace pack {

// The pose has to name every limb, as the figure's rest does.
std::vector<platform::BonePose> SolveBones(const Figure& figure, const Pose& pose);

}  // namespace pack
