/*
 * Runs other programs on files in a temporary folder that lives as long as the object. Callers
 * write inputs, start a command given as separate words, wait for it to end, and read the results
 * back by name. The commands of one Workshop share a single log file that each of them overwrites,
 * so they must run one after another; separate instances do not disturb each other.
 */
#include "pack/sound/Workshop.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

namespace pack {
namespace {

constexpr char kLog[] = "messages.txt";

// The words are not const because the argument array needs writable pointers. These point into
// `command`, which must stay unchanged until the spawn, and a null pointer ends the array.
pid_t Start(std::vector<std::string>& command, const std::string& log) {
  std::vector<char*> arguments;
  arguments.reserve(command.size() + 1);
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  posix_spawn_file_actions_t streams;
  posix_spawn_file_actions_init(&streams);
  // A program that tries to read input meets the end of the file at once instead of waiting for a
  // terminal.
  posix_spawn_file_actions_addopen(&streams, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&streams, STDOUT_FILENO, log.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, S_IRUSR | S_IWUSR);
  // The actions run in the order they were added. Standard output has to be the log already when
  // standard error is made a copy of it.
  posix_spawn_file_actions_adddup2(&streams, STDOUT_FILENO, STDERR_FILENO);
  pid_t child = 0;
  // The error comes back as the return value, not in errno. The program is looked up in PATH.
  const int error =
      posix_spawnp(&child, arguments[0], &streams, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&streams);
  if (error != 0) {
    throw std::system_error(error, std::generic_category(), "cannot run " + command[0]);
  }
  return child;
}

bool EndsWell(pid_t child) {
  int status = 0;
  // A signal may interrupt the wait while the child is still running, so only other errors end the
  // loop.
  while (waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) return false;
  }
  // A program killed by a signal has no exit status and counts as failed.
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

Workshop::Workshop() {
  std::string pattern = std::filesystem::temp_directory_path() / "lumvale-sound-XXXXXX";
  // mkdtemp replaces the X's in place, so `pattern` holds the real name afterwards.
  if (mkdtemp(pattern.data()) == nullptr) {
    throw std::system_error(errno, std::generic_category(), "cannot create " + pattern);
  }
  folder_ = pattern;
}

Workshop::~Workshop() {
  std::error_code ignored;
  // Uses the overload that reports through an error code, since an exception leaving a destructor
  // would end the program.
  std::filesystem::remove_all(folder_, ignored);
}

std::string Workshop::Write(const std::string& name, std::string_view contents) const {
  std::ofstream file(PathOf(name), std::ios::binary);
  // Flushing here brings out errors such as a full disk, which the stream's destructor would
  // swallow.
  if (!(file << contents).flush()) throw std::runtime_error("cannot write " + PathOf(name));
  return PathOf(name);
}

std::string Workshop::WriteAudio(const std::string& name, const Audio& audio) const {
  return Write(name,
               {reinterpret_cast<const char*>(audio.data()), audio.size() * sizeof(StereoSample)});
}

std::string Workshop::Read(const std::string& name) const { return ReadWholeFile(PathOf(name)); }

Audio Workshop::ReadAudio(const std::string& name) const {
  const std::string bytes = Read(name);
  // The division rounds down, so an incomplete sample at the end of the file is dropped.
  Audio audio(bytes.size() / sizeof(StereoSample));
  std::copy_n(bytes.data(), audio.size() * sizeof(StereoSample),
              reinterpret_cast<char*>(audio.data()));
  return audio;
}

Workshop::Outcome Workshop::Try(std::vector<std::string> command) const {
  // The log is read only after the child has ended, when its messages are complete.
  const bool succeeded = EndsWell(Start(command, PathOf(kLog)));
  return {succeeded, Read(kLog)};
}

void Workshop::Run(const std::vector<std::string>& command) const {
  const Outcome outcome = Try(command);
  if (!outcome.succeeded) throw std::runtime_error(command[0] + " failed: " + outcome.messages);
}

std::string ReadWholeFile(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) throw std::runtime_error("cannot read " + file.string());
  std::ostringstream contents;
  // Inserting an empty file sets the fail bit of `contents`, but str() still returns an empty
  // text, so an empty file is not an error.
  contents << stream.rdbuf();
  return std::move(contents).str();
}

}  // namespace pack
