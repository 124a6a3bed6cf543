// The SVG files of the content, and the pieces in them.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <unordered_map>
#include <vector>

#include "pack/source/Values.h"

namespace pack {

class SvgFile;

// An element of a file: one drawing.
struct Piece {
  const SvgFile* file = nullptr;
  pugi::xml_node element;

  std::string Title() const;
  Point Pivot() const;
  bool IsWashed() const;
  std::optional<Rect> Crop() const;
  bool operator==(const Piece& other) const { return element == other.element; }
};

class SvgFile {
 public:
  explicit SvgFile(std::filesystem::path path);

  const std::filesystem::path& Path() const { return path_; }
  Piece Whole() const { return {this, document_.document_element()}; }
  std::optional<Piece> Find(const std::string& id) const;
  const std::vector<pugi::xml_node>& StyleSheets() const { return styleSheets_; }
  [[noreturn]] void Fail(pugi::xml_node element, const std::string& problem) const;

 private:
  void Index(pugi::xml_node element);
  int LineAt(std::ptrdiff_t offset) const;

  std::filesystem::path path_;
  std::string text_;
  pugi::xml_document document_;
  std::unordered_map<std::string, pugi::xml_node> ids_;
  std::vector<pugi::xml_node> styleSheets_;
};

using SvgFiles = std::vector<const SvgFile*>;

// The piece from the first of the files that has it.
std::optional<Piece> FindIn(const SvgFiles& files, const std::string& id);

// Reads each file once. Threads may share it.
class Portfolio {
 public:
  explicit Portfolio(std::filesystem::path content) : content_(std::move(content)) {}

  // Beside `from`, else in the content folder; null when it is in neither.
  const SvgFile* Open(const std::string& name, const std::filesystem::path& from);
  SvgFiles Open(const std::vector<Yaml>& names);
  // "file.svg#id", or an id in one of `defaults`.
  Piece Resolve(const Yaml& reference, const SvgFiles& defaults);

 private:
  const SvgFile& Require(const std::string& name, const Yaml& where);

  std::filesystem::path content_;
  std::mutex mutex_;
  std::map<std::filesystem::path, std::unique_ptr<SvgFile>> files_;
};

}  // namespace pack
