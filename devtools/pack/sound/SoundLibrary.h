// Every sound that the content defines, and the way from its recipe or score to Ogg Vorbis.
// docs/sound.md describes the sources. All members may be called from several threads at once.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "pack/source/Yaml.h"
#include "platform/storage/Bytes.h"

namespace pack {

class SoundLibrary {
 public:
  // Reads every `*.sounds.yaml` under the folder.
  explicit SoundLibrary(const std::filesystem::path& content);

  bool Has(const std::string& name) const;
  std::vector<std::string> Names() const;
  std::vector<std::string> NamesUnder(const std::filesystem::path& folder) const;
  bool IsMusic(const std::string& name) const;

  // A text that changes whenever the rendered sound would.
  std::string Fingerprint(const std::string& name) const;
  platform::Bytes Render(const std::string& name) const;

 private:
  const Yaml& Recipe(const std::string& name) const;

  // Sounds, and the ingredients (`_name`) that only other recipes use.
  std::map<std::string, Yaml> recipes_;
};

// For looking at a sound.
void WriteSpectrogram(const platform::Bytes& ogg, const std::filesystem::path& png);
std::string DescribeLevels(const platform::Bytes& ogg);

}  // namespace pack
