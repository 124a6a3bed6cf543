// What has to hold of a package's data before the rest of the platform may trust its indices.
#pragma once

#include "platform/packages/PackageError.h"
#include "platform/timeline/Rig.h"
#include "platform/timeline/Symbol.h"

namespace platform {

inline void Require(bool holds, const char* problem) {
  if (!holds) throw PackageError(problem);
}

// A jump runs the script that it lands on at once, so such a circle would overflow the stack.
bool JumpsInACircle(const Symbol& symbol);

// Each throws a PackageError.
void Check(const Rig& rig);
void Check(const Performance& performance);
void Check(const Symbol& symbol);

}  // namespace platform
