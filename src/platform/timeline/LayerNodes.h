// The nodes that a timeline places.
#pragma once

#include <memory>

#include "platform/display/Node.h"
#include "platform/timeline/Symbol.h"

namespace platform {

// A new child for one of the symbol's layers, named and masked but not yet placed.
Node& MakeLayerNode(const std::shared_ptr<const Symbol>& symbol, const Layer& layer);

}  // namespace platform
