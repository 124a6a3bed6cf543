// What a content package holds.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/storage/Bytes.h"
#include "platform/timeline/Symbol.h"

namespace platform {

// A sound class.
struct SoundAsset {
  std::string name;
  bool isMusic = false;  // streamed rather than decoded whole
  Bytes ogg;
};

// A font class. Several may share one font file.
struct FontAsset {
  std::string name;
  std::string family;
  double ascent = 0;  // both as parts of the font size; they replace the file's own
  double descent = 0;
  std::shared_ptr<const Bytes> file;
};

struct Package {
  std::vector<std::shared_ptr<const Symbol>> symbols;  // each after those that it places
  std::vector<std::shared_ptr<const Image>> pages;  // all that the symbols' pictures are cut from
  std::vector<std::shared_ptr<const SoundAsset>> sounds;
  std::vector<FontAsset> fonts;
  std::map<std::string, std::string> documents;
};

}  // namespace platform
