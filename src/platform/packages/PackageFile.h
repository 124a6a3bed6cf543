// Packages on disk: a zip file of a binary index, WebP pages, Ogg sounds and fonts.
//
// The index is the Package, field by field (IndexFields.h), numbers in little-endian form. A shared
// object is stored where it is first used, and by its number after that.
#pragma once

#include <filesystem>

#include "platform/packages/Package.h"
#include "platform/packages/PackageError.h"
#include "platform/packages/Zip.h"

namespace platform {

// Throws a PackageError that names the file.
Package ReadPackage(const std::filesystem::path& file);

// Every index in what it returns is in range, whatever the entries held.
Package DecodePackage(ZipEntries entries);

// The package's images have to be Pages.
ZipEntries EncodePackage(const Package& package);

}  // namespace platform
