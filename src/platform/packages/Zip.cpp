/*
 * Reads whole zip files into a map of names to bytes and writes such maps back, by way of libzip.
 * Reading bounds the total size and has each entry's checksum verified. Writing first compares the
 * file with the wanted entries, and otherwise replaces it with a new archive, whose fixed dates
 * and sorted names keep its bytes the same from run to run. Archives and entries are held by
 * owning pointers, so an exception on the way discards them.
 */
#include "platform/packages/Zip.h"

#include <zip.h>

#include <ctime>
#include <memory>
#include <tuple>

#include "platform/packages/PackageError.h"

namespace platform {
namespace {

// In bytes, 256 MiB for all entries of a file together, once unpacked.
constexpr zip_uint64_t kLargestContents = 256 << 20;
constexpr zip_uint32_t kDeflateLevel = 6;

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;
using Entry = std::unique_ptr<zip_file_t, decltype(&zip_fclose)>;

Archive Open(const std::filesystem::path& file, int flags) {
  int code = 0;
  Archive archive(zip_open(file.c_str(), flags, &code), zip_discard);
  if (archive) return archive;
  zip_error_t error;
  zip_error_init_with_code(&error, code);
  // With no archive to ask, the message is made from the code, and copied before `zip_error_fini`
  // frees it.
  const std::string reason = zip_error_strerror(&error);
  zip_error_fini(&error);
  throw PackageError(reason);
}

Bytes ReadEntry(zip_t* archive, const zip_stat_t& stat) {
  const Entry entry(zip_fopen_index(archive, stat.index, 0), zip_fclose);
  if (!entry) throw PackageError(zip_strerror(archive));
  Bytes bytes(stat.size);
  const auto size = static_cast<zip_int64_t>(stat.size);
  // The checksum is compared by the read that finds the end.
  char beyond = 0;
  // The second read has to return 0. It returns 1 if the entry is longer than stated, and -1 if
  // the checksum is wrong.
  if (zip_fread(entry.get(), bytes.data(), stat.size) != size ||
      zip_fread(entry.get(), &beyond, 1) != 0) {
    throw PackageError(std::string(stat.name) + " is damaged");
  }
  return bytes;
}

// A file that is absent or damaged counts as not holding the entries, so WriteZip makes it anew.
bool Holds(const std::filesystem::path& file, const ZipEntries& entries) {
  try {
    return ReadZip(file) == entries;
  } catch (const PackageError&) {
    return false;
  }
}

// Zip files keep local time, so the fixed date has to be a local one.
std::time_t FixedDate() {
  // Years count from 1900 and months from 0, so this is noon on the first day of 2000; -1 lets
  // mktime work out summer time.
  std::tm date{.tm_hour = 12, .tm_mday = 1, .tm_year = 100, .tm_isdst = -1};
  return std::mktime(&date);
}

// The source only borrows `bytes`, and libzip reads them in `zip_close`, so they must stay in
// place until then.
void AddEntry(zip_t* archive, const std::string& name, const Bytes& bytes) {
  zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
  const zip_int64_t index = zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
  if (index < 0) {
    // The archive owns the source only once adding it has succeeded.
    zip_source_free(source);
    throw PackageError(zip_strerror(archive));
  }
  // These formats are compressed already, and deflating them again would gain next to nothing.
  const bool isCompressed = name.ends_with(".webp") || name.ends_with(".ogg");
  zip_set_file_compression(archive, index, isCompressed ? ZIP_CM_STORE : ZIP_CM_DEFLATE,
                           kDeflateLevel);
  zip_file_set_mtime(archive, index, FixedDate(), 0);
}

}  // namespace

ZipEntries ReadZip(const std::filesystem::path& file) {
  const Archive archive = Open(file, ZIP_RDONLY);
  ZipEntries entries;
  zip_uint64_t room = kLargestContents;
  for (zip_int64_t index = 0; index < zip_get_num_entries(archive.get(), 0); ++index) {
    zip_stat_t stat;
    // Checked before any memory is set aside. After an entry of 200 MiB, 56 are left, and one of
    // 60 is refused.
    if (zip_stat_index(archive.get(), index, 0, &stat) != 0 || stat.size > room) {
      throw PackageError("its list of contents is damaged");
    }
    room -= stat.size;
    entries[stat.name] = ReadEntry(archive.get(), stat);
  }
  return entries;
}

bool WriteZip(const std::filesystem::path& file, const ZipEntries& entries) {
  if (Holds(file, entries)) return false;
  // ZIP_EXCL refuses a file that exists.
  std::filesystem::remove(file);
  Archive archive = Open(file, ZIP_CREATE | ZIP_EXCL);
  for (const auto& [name, bytes] : entries) AddEntry(archive.get(), name, bytes);
  // The archive is written here. If that fails it is still ours, so it can be asked for the reason
  // and is then discarded by its pointer.
  if (zip_close(archive.get()) != 0) throw PackageError(zip_strerror(archive.get()));
  std::ignore = archive.release();  // closing has freed it
  return true;
}

}  // namespace platform
