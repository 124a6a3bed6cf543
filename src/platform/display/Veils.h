// A flat black polygon over the whole screen, such as the shade behind a close-up or a fade to
// black, darkens all that lies beneath it. Painting it costs a screenful of blending; darkening the
// colours of what it covers gives the same pixels for nothing. That holds only over an opaque
// screen, since over clear pixels a veil would itself show.
#pragma once

#include <optional>

#include "platform/display/DrawList.h"

namespace platform {

// Nothing when the drawing has no veil.
std::optional<DrawList> LiftVeils(const DrawList& drawing);

}  // namespace platform
