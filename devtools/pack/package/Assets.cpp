/*
 * Gathers what a package holds besides its symbols. Sounds are rendered in parallel through the
 * cache, fonts are read from a YAML list, and translation files are merged into one XML table. The
 * three kinds do not depend on one another, so they can be made in any order.
 */
#include "pack/package/Assets.h"

#include <algorithm>
#include <map>
#include <pugixml.hpp>
#include <set>
#include <sstream>

#include "pack/source/Sources.h"
#include "pack/work/Parallel.h"
#include "platform/storage/Files.h"

namespace pack {

platform::Bytes RenderSound(const SoundLibrary& library, const std::string& name, Cache& cache) {
  // The key follows the library's fingerprint, so a sound whose fingerprint changes is looked up
  // anew. Rendering is passed as a function, for the cache to call when it needs the result.
  return cache.Get(Digest("sound " + library.Fingerprint(name)), "the sound " + name,
                   [&] { return library.Render(name); });
}

std::vector<std::shared_ptr<const platform::SoundAsset>> RenderSounds(
    const std::filesystem::path& content, const std::vector<std::filesystem::path>& folders,
    Cache& cache) {
  const SoundLibrary library(content);
  std::vector<std::string> names;
  for (const std::filesystem::path& folder : folders) {
    std::ranges::move(library.NamesUnder(folder), std::back_inserter(names));
  }
  // Sized beforehand, so that each task fills its own slot and the order follows the names,
  // whichever ends first.
  std::vector<std::shared_ptr<const platform::SoundAsset>> sounds(names.size());
  ParallelFor(names.size(), [&](std::size_t index) {
    const std::string& name = names[index];
    sounds[index] = std::make_shared<platform::SoundAsset>(name, library.IsMusic(name),
                                                           RenderSound(library, name, cache));
  });
  return sounds;
}

std::vector<platform::FontAsset> ReadFonts(const std::filesystem::path& list) {
  std::vector<platform::FontAsset> fonts;
  std::map<std::string, std::shared_ptr<const platform::Bytes>> files;
  for (const Yaml& font : Yaml::Load(list).Items()) {
    font.AllowKeys({"name", "family", "file", "ascent", "descent"});
    // A reference into the map: the pointer is empty at the first mention of a file, and filling
    // it below shares the bytes with later fonts.
    auto& file = files[font["file"].Text()];
    if (!file) {
      auto bytes = platform::ReadFile(font["file"].Text());
      if (!bytes) font["file"].Fail("there is no file " + font["file"].Text());
      file = std::make_shared<platform::Bytes>(std::move(*bytes));
    }
    fonts.push_back({font["name"].Text(), font["family"].Text(), font["ascent"].Number(),
                     font["descent"].Number(), file});
  }
  return fonts;
}

std::string MergeWords(const std::filesystem::path& folder) {
  pugi::xml_document table;
  pugi::xml_node root = table.append_child("language");
  // Spans all the files, so a key repeated in another file is refused as well.
  std::set<std::string> keys;
  for (const std::filesystem::path& file : FilesUnder(folder, ".xml")) {
    const platform::Bytes text = platform::ReadFile(file).value();
    const auto fail = [&](std::ptrdiff_t offset, const std::string& problem) {
      throw SourceError(file, 1 + int(std::count(text.begin(), text.begin() + offset, '\n')),
                        problem);
    };
    pugi::xml_document words;
    const pugi::xml_parse_result result = words.load_buffer(text.data(), text.size());
    if (!result) fail(result.offset, result.description());
    for (const pugi::xml_node entry : words.document_element().children()) {
      const std::string key = entry.attribute("name").value();
      if (!keys.insert(key).second)
        fail(entry.offset_debug(), "the key '" + key + "' exists already");
      // Copied, since the parsed file is gone at the end of the round.
      root.append_copy(entry);
    }
  }
  std::ostringstream text;
  table.save(text, "", pugi::format_raw);
  return text.str();
}

}  // namespace pack
