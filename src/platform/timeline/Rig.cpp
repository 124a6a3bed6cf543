#include "platform/timeline/Rig.h"

namespace platform {

std::vector<Mesh> FigureMeshes(const Performance&, int, double) { return {}; }

}  // namespace platform
