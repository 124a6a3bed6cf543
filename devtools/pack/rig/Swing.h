// Follow-through: ears, tails and plaits lag behind what carries them, and settle.
#pragma once

#include <set>
#include <vector>

#include "pack/rig/Figure.h"

namespace pack {

// `frames` and `places` (where the figure stands) run from frame 1. Everything has settled on the
// `rests`, the frames on which the timeline may stop or jump, and the last frame is one of them.
void AddSwing(const Figure& figure, const std::vector<Matrix>& places, const std::set<int>& rests,
              std::vector<std::vector<platform::BonePose>>& frames);

}  // namespace pack
