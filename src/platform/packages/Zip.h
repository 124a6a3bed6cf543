// Whole zip files, in and out of memory.
#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "platform/storage/Bytes.h"

namespace platform {

using ZipEntries = std::map<std::string, Bytes>;

// Throws a PackageError when the file cannot be read or a checksum is wrong.
ZipEntries ReadZip(const std::filesystem::path& file);

// The same entries give the same bytes. Returns false, and leaves the file alone, when it holds
// these entries already.
bool WriteZip(const std::filesystem::path& file, const ZipEntries& entries);

}  // namespace platform
