#include "platform/storage/Files.h"

#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

namespace platform {
namespace {

namespace fs = std::filesystem;

struct Closer {
  void operator()(std::FILE* stream) const { std::fclose(stream); }
};
using Stream = std::unique_ptr<std::FILE, Closer>;

[[noreturn]] void Fail(const std::string& what) {
  throw std::system_error(errno, std::generic_category(), what);
}

void WriteThrough(const std::string& file, const Bytes& contents) {
  const Stream stream(std::fopen(file.c_str(), "wbe"));
  const bool written =
      stream &&
      (contents.empty() || std::fwrite(contents.data(), contents.size(), 1, stream.get()) == 1) &&
      std::fflush(stream.get()) == 0 && fsync(fileno(stream.get())) == 0;
  if (!written) Fail("cannot write " + file);
}

}  // namespace

std::optional<Bytes> ReadFile(const std::string& file) {
  const Stream stream(std::fopen(file.c_str(), "rbe"));
  if (!stream && (errno == ENOENT || errno == ENOTDIR)) return std::nullopt;
  if (!stream) Fail("cannot open " + file);
  Bytes contents;
  std::array<std::uint8_t, 1 << 16> block;
  while (const std::size_t count = std::fread(block.data(), 1, block.size(), stream.get())) {
    contents.insert(contents.end(), block.begin(), block.begin() + count);
  }
  if (std::ferror(stream.get()) != 0) Fail("cannot read " + file);
  return contents;
}

void ReplaceFile(const std::string& file, const Bytes& contents) {
  MakeFolderFor(file);
  // Named for this process, so that two running copies cannot mix their writes.
  const std::string draft = file + "." + std::to_string(getpid()) + ".new";
  try {
    WriteThrough(draft, contents);
    fs::rename(draft, file);
  } catch (const std::system_error&) {
    std::remove(draft.c_str());
    throw;
  }
}

void RemoveFile(const std::string& file) { fs::remove(file); }

void MakeFolderFor(const std::string& file) {
  const fs::path folder = fs::path(file).parent_path();
  if (!folder.empty()) fs::create_directories(folder);
}

bool FolderExists(const std::string& folder) {
  std::error_code ignored;
  return fs::is_directory(folder, ignored);
}

TemporaryFolder::TemporaryFolder() : path_(fs::temp_directory_path() / "scratch-XXXXXX") {
  if (mkdtemp(path_.data()) == nullptr) Fail("cannot make " + path_);
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

}  // namespace platform
