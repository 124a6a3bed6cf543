// A temporary folder in which other programs are run on files, without a shell.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "pack/sound/Audio.h"

namespace pack {

class Workshop {
 public:
  struct Outcome {
    bool succeeded = false;
    std::string messages;
  };

  Workshop();
  ~Workshop();
  Workshop(const Workshop&) = delete;
  Workshop& operator=(const Workshop&) = delete;

  std::string PathOf(const std::string& name) const { return folder_ / name; }

  // These return the path of the file.
  std::string Write(const std::string& name, std::string_view contents) const;
  std::string WriteAudio(const std::string& name, const Audio& audio) const;

  std::string Read(const std::string& name) const;
  Audio ReadAudio(const std::string& name) const;

  // Throws when the program cannot be started; `Run` also when it fails.
  Outcome Try(std::vector<std::string> command) const;
  void Run(const std::vector<std::string>& command) const;

 private:
  std::filesystem::path folder_;
};

std::string ReadWholeFile(const std::filesystem::path& file);

}  // namespace pack
