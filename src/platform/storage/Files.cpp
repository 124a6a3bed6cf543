/*
 * Reads files whole and replaces them by way of a draft. ReplaceFile writes the draft beside the
 * target, flushes it to disk and renames it over the target, which swaps the contents in one step.
 * The draft's name carries the writer's process id, from which RemoveAbandonedDrafts tells a
 * leftover from a draft still in use. Fail takes its reason from errno, so nothing that changes
 * errno may come between the failed call and it.
 */
#include "platform/storage/Files.h"

#include <signal.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string_view>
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
  // fwrite returns 0 for a size of zero, so empty contents skip it. Without fsync the rename could
  // reach the disk before the contents, and a power cut would leave the file incomplete.
  const bool written =
      stream &&
      (contents.empty() || std::fwrite(contents.data(), contents.size(), 1, stream.get()) == 1) &&
      std::fflush(stream.get()) == 0 && fsync(fileno(stream.get())) == 0;
  if (!written) Fail("cannot write " + file);
}

// A draft is the file's name, the writer's process id and this.
constexpr std::string_view kDraftEnding = ".new";

// The process that wrote a draft of the file, or nothing when the name is no such draft.
std::optional<pid_t> WriterOf(const fs::path& draft, const std::string& file) {
  const std::string name = draft.filename().string();
  const std::string prefix = fs::path(file).filename().string() + ".";
  // The size check leaves room for at least one digit, so the length below cannot wrap. For
  // save.dat, the name save.dat.412.new yields 412.
  if (name.size() <= prefix.size() + kDraftEnding.size() || !name.starts_with(prefix) ||
      !name.ends_with(kDraftEnding)) {
    return std::nullopt;
  }
  const std::string_view digits = std::string_view(name).substr(
      prefix.size(), name.size() - prefix.size() - kDraftEnding.size());
  pid_t writer = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), writer);
  // The number must fill the whole gap, so "41x" is refused. Ids of 0 and below are too, since
  // kill takes those for groups of processes.
  if (error != std::errc() || end != digits.data() + digits.size() || writer <= 0) {
    return std::nullopt;
  }
  return writer;
}

// This process writes its drafts only inside ReplaceFile, so one that outlives a call is a dead
// process's that had the same id.
bool IsWriting(pid_t writer) {
  // Signal 0 sends nothing and only tests whether the process exists. EPERM means that it does,
  // but belongs to another user.
  return writer != getpid() && (kill(writer, 0) == 0 || errno == EPERM);
}

}  // namespace

std::optional<Bytes> ReadFile(const std::string& file) {
  const Stream stream(std::fopen(file.c_str(), "rbe"));
  // ENOTDIR means that a part of the path is no folder, so the file cannot exist either.
  if (!stream && (errno == ENOENT || errno == ENOTDIR)) return std::nullopt;
  if (!stream) Fail("cannot open " + file);
  Bytes contents;
  std::array<std::uint8_t, 1 << 16> block;
  while (const std::size_t count = std::fread(block.data(), 1, block.size(), stream.get())) {
    contents.insert(contents.end(), block.begin(), block.begin() + count);
  }
  // fread returns 0 at the end and at an error alike, and only ferror tells them apart.
  if (std::ferror(stream.get()) != 0) Fail("cannot read " + file);
  return contents;
}

void ReplaceFile(const std::string& file, const Bytes& contents) {
  MakeFolderFor(file);
  // Named for this process, so that two running copies cannot mix their writes.
  const std::string draft = file + "." + std::to_string(getpid()) + std::string(kDraftEnding);
  try {
    WriteThrough(draft, contents);
    fs::rename(draft, file);
  } catch (const std::system_error&) {
    // A failed rename lands here too, as filesystem_error is a system_error. The target still has
    // its old contents.
    std::remove(draft.c_str());
    throw;
  }
}

std::vector<std::system_error> RemoveAbandonedDrafts(const std::string& file) {
  std::vector<std::system_error> kept;
  std::error_code unlisted;
  for (const fs::directory_entry& entry : fs::directory_iterator(
           fs::path(file).parent_path(), fs::directory_options::none, unlisted)) {
    const std::optional<pid_t> writer = WriterOf(entry.path(), file);
    if (!writer || IsWriting(*writer)) continue;
    std::error_code failure;
    // A draft that is already gone also returns false, but leaves the error clear and is not
    // reported.
    if (!fs::remove(entry.path(), failure) && failure) {
      kept.emplace_back(failure, "cannot remove " + entry.path().string());
    }
  }
  return kept;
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
  // mkdtemp fills in the X's in place, so path_ then holds the real name.
  if (mkdtemp(path_.data()) == nullptr) Fail("cannot make " + path_);
}

TemporaryFolder::~TemporaryFolder() {
  // A destructor must not throw, so whatever cannot be removed stays behind.
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

}  // namespace platform
