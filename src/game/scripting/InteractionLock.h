// The lock that cut-scenes put on all interaction. There is one for the whole program, and it is
// not counted.
#pragma once

namespace game {

void SetInteractionLock(bool locked);

}  // namespace game
