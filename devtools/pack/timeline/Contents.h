// What drawing and rig layers show.
#pragma once

#include <memory>

#include "pack/timeline/Acting.h"
#include "pack/timeline/Setting.h"
#include "pack/timeline/Strand.h"

namespace pack {

// The pieces of a drawing layer, each with its pivot at the origin.
Strand::Make DrawingContent(const Yaml& layer, const std::vector<Key>& keys,
                            const Setting& setting);

// `layer` says which parts show; `original` is the rig layer itself, where `layer` is a `same`.
Strand::Make FigureContent(const Yaml& layer, const Yaml& original,
                           std::shared_ptr<const Acting> acting, const Setting& setting);

// Content that never changes, wrapped in a clip so that code can take hold of it.
Strand::Make InClip(Strand::Make inner, const Yaml& layer, const Setting& setting);

}  // namespace pack
