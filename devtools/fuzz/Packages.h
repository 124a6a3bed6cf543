// What the two targets of the package loader share.
#pragma once

#include <functional>

#include "platform/packages/PackageFile.h"

namespace fuzz {

// A tiny package with one of everything.
const platform::ZipEntries& SampleEntries();

// Unless the package is refused: makes each of its symbols, and plays, draws and points at it.
void TryPackage(const std::function<platform::Package()>& load);

}  // namespace fuzz
