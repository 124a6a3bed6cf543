/*
 * Keeps the result of costly work as one file per digest, so that it need not be done again.
 * Digest gives the SHA-1 of a text as hex, which is fit for a file name. Get looks for that file
 * first, and otherwise calls `make`, writes the file and counts what was made.
 */
#include "pack/work/Cache.h"

#include <glib.h>

#include <cstdio>
#include <memory>
#include <stdexcept>

namespace pack {
namespace {

using GlibText = std::unique_ptr<char, decltype(&g_free)>;

}  // namespace

std::string Digest(std::string_view text) {
  return GlibText(g_compute_checksum_for_string(G_CHECKSUM_SHA1, text.data(), std::ssize(text)),
                  g_free)
      .get();
}

Cache::Cache(std::filesystem::path folder, bool showsProgress)
    : folder_(std::move(folder)), showsProgress_(showsProgress) {
  std::filesystem::create_directories(folder_);
}

platform::Bytes Cache::Get(const std::string& digest, const std::string& title,
                           const std::function<platform::Bytes()>& make) {
  const std::filesystem::path file = folder_ / digest;
  char* contents = nullptr;
  gsize size = 0;
  g_file_get_contents(file.c_str(), &contents, &size, nullptr);
  const GlibText filed(contents, g_free);
  // A missing or unreadable file leaves `size` at 0 and leads on to `make`. An empty result looks
  // the same, so it is made again every time.
  if (size > 0) return {contents, contents + size};

  platform::Bytes bytes = make();
  // This renames a finished file into place, so no reader sees half of one.
  if (!g_file_set_contents(file.c_str(), reinterpret_cast<const char*>(bytes.data()),
                           std::ssize(bytes), nullptr)) {
    throw std::runtime_error("cannot write " + file.string());
  }
  // The number comes from the atomic increment itself, so two threads never print the same one.
  const int number = ++made_;
  if (showsProgress_) {
    std::printf("[%d] %s\n", number, title.c_str());
    std::fflush(stdout);
  }
  return bytes;
}

}  // namespace pack
