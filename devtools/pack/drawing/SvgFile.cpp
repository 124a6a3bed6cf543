/*
 * Loads SVG files, indexes their elements by id and turns references from YAML into pieces. A
 * Portfolio opens each file on first use and keeps it, and a reference is then looked up in the
 * index of its file. Pieces hold a pointer to the file and a node inside its document, so they are
 * valid only as long as the Portfolio lives. Settings on a piece are read from the nearest
 * element, itself or an ancestor, that has the attribute.
 */
#include "pack/drawing/SvgFile.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace pack {
namespace {

// Climbing past the root leaves a null node, whose attribute is null too and reads as an empty
// string.
pugi::xml_attribute Inherited(pugi::xml_node element, const char* name) {
  while (element && !element.attribute(name)) element = element.parent();
  return element.attribute(name);
}

// Empty when neither the piece nor an ancestor has the attribute.
std::vector<double> InheritedNumbers(const Piece& piece, const char* name, std::size_t count) {
  const pugi::xml_attribute attribute = Inherited(piece.element, name);
  if (!attribute) return {};
  std::string text = attribute.value();
  // Lets "10,20" and "10 20" mean the same.
  std::ranges::replace(text, ',', ' ');
  std::istringstream stream(text);
  std::vector<double> numbers;
  for (double number = 0; stream >> number;) numbers.push_back(number);
  // An attribute without numbers fails here as well, so an empty result can only mean that there
  // is no attribute.
  if (numbers.size() != count) {
    piece.file->Fail(piece.element, name + (" needs " + std::to_string(count)) + " numbers");
  }
  return numbers;
}

}  // namespace

std::string Piece::Title() const {
  return file->Path().filename().string() + "#" + element.attribute("id").value();
}

Point Piece::Pivot() const {
  const std::vector<double> numbers = InheritedNumbers(*this, "data-pivot", 2);
  return numbers.empty() ? Point{} : Point{numbers[0], numbers[1]};
}

// Washing is the default: only "none" turns it off, and an inner element with another value turns
// it on again.
bool Piece::IsWashed() const {
  return std::string_view(Inherited(element, "data-finish").value()) != "none";
}

// The four numbers are x, y, width and height, in drawing units.
std::optional<Rect> Piece::Crop() const {
  const std::vector<double> numbers = InheritedNumbers(*this, "data-crop", 4);
  if (numbers.empty()) return std::nullopt;
  return Rect{numbers[0], numbers[1], numbers[2], numbers[3]};
}

SvgFile::SvgFile(std::filesystem::path path) : path_(std::move(path)) {
  std::ifstream stream(path_);
  // The text is kept after parsing because LineAt counts its line breaks for error messages. A
  // file that cannot be read leaves it empty, which the parser reports as an error.
  text_.assign(std::istreambuf_iterator<char>(stream), {});
  const pugi::xml_parse_result result = document_.load_buffer(text_.data(), text_.size());
  if (!result) throw SourceError(path_, LineAt(result.offset), result.description());
  Index(document_.document_element());
}

std::optional<Piece> SvgFile::Find(const std::string& id) const {
  const auto found = ids_.find(id);
  return found == ids_.end() ? std::nullopt : std::optional(Piece{this, found->second});
}

void SvgFile::Fail(pugi::xml_node element, const std::string& problem) const {
  throw SourceError(path_, LineAt(element.offset_debug()), problem);
}

// Visits the elements in document order, so the style sheets keep the order in which they stand.
void SvgFile::Index(pugi::xml_node element) {
  if (const pugi::xml_attribute id = element.attribute("id")) {
    if (!ids_.emplace(id.value(), element).second) {
      Fail(element, "the id '" + std::string(id.value()) + "' is used twice");
    }
  }
  if (std::string_view(element.name()) == "style") styleSheets_.push_back(element);
  for (const pugi::xml_node child : element.children()) Index(child);
}

int SvgFile::LineAt(std::ptrdiff_t offset) const {
  return 1 + static_cast<int>(std::ranges::count(std::string_view(text_).substr(0, offset), '\n'));
}

std::optional<Piece> FindIn(const SvgFiles& files, const std::string& id) {
  for (const SvgFile* file : files) {
    if (auto piece = file->Find(id)) return piece;
  }
  return std::nullopt;
}

const SvgFile* Portfolio::Open(const std::string& name, const std::filesystem::path& from) {
  // Held while a file is parsed too, so a second thread that wants the same file waits for it and
  // does not read it again.
  const std::scoped_lock lock(mutex_);
  for (const std::filesystem::path& folder : {from.parent_path(), content_}) {
    // Normalised, so that "a/../b.svg" and "b.svg" share one entry and their pieces compare equal.
    const std::filesystem::path path = (folder / name).lexically_normal();
    if (const auto open = files_.find(path); open != files_.end()) return open->second.get();
    if (std::filesystem::is_regular_file(path)) {
      return files_.emplace(path, std::make_unique<SvgFile>(path)).first->second.get();
    }
  }
  return nullptr;
}

SvgFiles Portfolio::Open(const std::vector<Yaml>& names) {
  SvgFiles files;
  for (const Yaml& name : names) files.push_back(&Require(name.Text(), name));
  return files;
}

// "a.svg" is the whole drawing, "a.svg#wing" the element "wing" in it, and plain "wing" is sought
// in the defaults, where the first file that has it wins.
Piece Portfolio::Resolve(const Yaml& reference, const SvgFiles& defaults) {
  const std::string& text = reference.Text();
  if (text.ends_with(".svg")) return Require(text, reference).Whole();
  const std::size_t hash = text.find('#');
  const auto piece = hash == std::string::npos
                         ? FindIn(defaults, text)
                         : Require(text.substr(0, hash), reference).Find(text.substr(hash + 1));
  if (!piece) reference.Fail("unknown drawing '" + text + "'");
  return *piece;
}

// Open takes the lock, which is not recursive, so this must not be called with the lock held.
const SvgFile& Portfolio::Require(const std::string& name, const Yaml& where) {
  const SvgFile* file = Open(name, where.File());
  if (!file) where.Fail("there is no file '" + name + "'");
  return *file;
}

}  // namespace pack
