// Finished work on disk, filed under a digest of everything that went into it.
#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "platform/storage/Bytes.h"

namespace pack {

std::string Digest(std::string_view text);

class Cache {
 public:
  // With `showsProgress`, each thing that has to be made is named on standard output.
  Cache(std::filesystem::path folder, bool showsProgress);

  // What is filed under `digest`; made and filed first when nothing is. Threads and processes may
  // share a cache.
  platform::Bytes Get(const std::string& digest, const std::string& title,
                      const std::function<platform::Bytes()>& make);

  int MadeCount() const { return made_; }

 private:
  std::filesystem::path folder_;
  bool showsProgress_;
  std::atomic<int> made_ = 0;
};

}  // namespace pack
