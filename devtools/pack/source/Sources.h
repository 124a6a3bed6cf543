// Every symbol and rig that the content folder defines, by name.
#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "pack/source/Yaml.h"

namespace pack {

struct SymbolSource {
  Yaml body;
  std::vector<Yaml> fileDrawings;  // the `drawings` of the whole file
};

class Sources {
 public:
  explicit Sources(std::filesystem::path content);

  const std::filesystem::path& Content() const { return content_; }
  const std::map<std::string, SymbolSource>& Symbols() const { return symbols_; }
  const std::map<std::string, Yaml>& Rigs() const { return rigs_; }

  std::vector<std::string> SymbolsUnder(const std::filesystem::path& folder) const;
  // Whether code can make it by name: it needs a class, or no symbol places it.
  bool HasClass(const std::string& symbol) const;

 private:
  void ReadTimelines(const Yaml& file);
  void ReadRigs(const Yaml& file);
  void NotePlaced(const Yaml& value);

  std::filesystem::path content_;
  std::map<std::string, SymbolSource> symbols_;
  std::map<std::string, Yaml> rigs_;
  std::set<std::string> placed_;
};

// Whether a symbol has frame scripts or asks for a class.
bool NeedsClass(const Yaml& symbol);

// In order of name, so that packages do not depend on the file system's order.
std::vector<std::filesystem::path> FilesUnder(const std::filesystem::path& folder,
                                              std::string_view ending);

}  // namespace pack
