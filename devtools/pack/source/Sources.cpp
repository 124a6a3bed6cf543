/*
 * Reads the YAML files of a content folder and indexes their symbols and rigs by name, refusing
 * names defined twice. On the way it notes which symbols are placed by others through a `clip`
 * key. All reading happens in the constructor, and HasClass depends on that: a symbol may be
 * placed by a file that is read long after its own.
 */
#include "pack/source/Sources.h"

#include <algorithm>

namespace pack {
namespace {

[[noreturn]] void FailTwice(const Yaml& name, const Yaml& earlier) {
  name.Fail("'" + name.Text() + "' is defined in " + earlier.File().string() + " already");
}

}  // namespace

bool NeedsClass(const Yaml& symbol) {
  // For `scripts` and `stops` it is enough that the key exists; `class` counts by its value.
  return symbol.Find("scripts") || symbol.Find("stops") || symbol.FlagOr("class", false);
}

std::vector<std::filesystem::path> FilesUnder(const std::filesystem::path& folder,
                                              std::string_view ending) {
  std::vector<std::filesystem::path> files;
  // A missing folder gives an empty list rather than an exception from the iterator.
  if (!std::filesystem::is_directory(folder)) return files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.path().native().ends_with(ending)) files.push_back(entry.path());
  }
  // Directory order is unspecified. Sorting makes the same file count as the earlier one each time
  // a name is defined twice.
  std::ranges::sort(files);
  return files;
}

Sources::Sources(std::filesystem::path content) : content_(std::move(content)) {
  for (const std::filesystem::path& file : FilesUnder(content_, ".yaml")) {
    // True only for files directly in the content folder: "content/x.yaml" equals the folder plus
    // its own name, "content/a/x.yaml" does not. Rig files are tested first, so they are read at
    // either level.
    const bool isManifest = file == content_ / file.filename();
    if (file.native().ends_with(".rig.yaml")) {
      ReadRigs(Yaml::Load(file));
    } else if (!isManifest && !file.native().ends_with(".sounds.yaml")) {
      ReadTimelines(Yaml::Load(file));
    }
  }
}

std::vector<std::string> Sources::SymbolsUnder(const std::filesystem::path& folder) const {
  std::vector<std::string> names;
  for (const auto& [name, source] : symbols_) {
    // Joining an empty name adds a separator, so the folder "a" does not match files in "ab". The
    // comparison is of text, so the folder has to be spelled the way the content path was.
    if (source.body.File().native().starts_with((folder / "").native())) names.push_back(name);
  }
  return names;
}

bool Sources::HasClass(const std::string& symbol) const {
  return NeedsClass(symbols_.at(symbol).body) || !placed_.contains(symbol);
}

void Sources::ReadTimelines(const Yaml& file) {
  for (const auto& [name, body] : file.Entries()) {
    // `drawings` is a reserved key, not a symbol. Its items are stored with every symbol of the
    // same file.
    if (name.Text() == "drawings") continue;
    const auto [entry, isNew] =
        symbols_.emplace(name.Text(), SymbolSource{body, file.ItemsOf("drawings")});
    if (!isNew) FailTwice(name, entry->second.body);
    NotePlaced(body);
  }
}

void Sources::ReadRigs(const Yaml& file) {
  for (const auto& [name, body] : file.Entries()) {
    const auto [entry, isNew] = rigs_.emplace(name.Text(), body);
    if (!isNew) FailTwice(name, entry->second);
  }
}

void Sources::NotePlaced(const Yaml& value) {
  if (value.IsList()) {
    for (const Yaml& item : value.Items()) NotePlaced(item);
  } else if (value.IsMap()) {
    for (const auto& [key, child] : value.Entries()) {
      // Only a plain value is a symbol's name. A list or map under `clip` is searched like any
      // other value, so placements are found at any depth.
      if (key.Text() == "clip" && child.IsScalar()) placed_.insert(child.Text());
      NotePlaced(child);
    }
  }
}

}  // namespace pack
