/*
 * Reads YAML text with yaml-cpp and copies the result into immutable values that know their file
 * and line. Load hands the file's text to Parse, which lets YamlBuilder copy the tree from the
 * root down. The accessors then check the kind of value on each request, and a mismatch goes
 * through Fail, which throws a SourceError. Errors of the parser itself are turned into the same
 * exception, so callers have one kind to catch.
 */
#include "pack/source/Yaml.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>

namespace pack {
namespace {

// The whole text has to be a number, so "12px" gives nothing. std::from_chars takes no leading
// plus sign, hence its removal, but it does accept "inf" and "nan", which the last test turns
// away.
std::optional<double> ParseNumber(std::string_view text) {
  if (text.starts_with('+')) text.remove_prefix(1);
  double number = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  if (error != std::errc{} || end != text.end() || !std::isfinite(number)) return std::nullopt;
  return number;
}

}  // namespace

SourceError::SourceError(const std::filesystem::path& file, int line, const std::string& problem)
    : std::runtime_error(file.string() + ":" + std::to_string(line) + ": " + problem) {}

struct Yaml::Value {
  // One path, shared by all values of the tree.
  std::shared_ptr<const std::filesystem::path> file;
  int line = 0;
  YAML::NodeType::value type = YAML::NodeType::Null;
  std::string text;
  // Filled for lists only, as `entries` is for maps only; a value of another kind has both empty.
  std::vector<Yaml> items;
  std::vector<Entry> entries;
};

// Copies the parser's tree, whose nodes are not safe to share between threads.
class YamlBuilder {
 public:
  explicit YamlBuilder(const std::filesystem::path& file)
      : file_(std::make_shared<const std::filesystem::path>(file)) {}

  // An alias can put a value inside itself, and copying that would never end. The depth limit
  // stops it, and also caps honest nesting at 64 levels.
  Yaml Build(const YAML::Node& node, int depth = 0) const {
    constexpr int kDeepest = 64;
    // The parser counts lines from 0, messages from 1.
    auto value = std::make_shared<Yaml::Value>(file_, node.Mark().line + 1, node.Type());
    if (depth > kDeepest) throw SourceError(*file_, value->line, "this value contains itself");
    if (node.IsScalar()) value->text = node.Scalar();
    for (const auto& child : node) {
      if (node.IsMap()) {
        value->entries.emplace_back(Build(child.first, depth + 1), Build(child.second, depth + 1));
      } else {
        value->items.push_back(Build(child, depth + 1));
      }
    }
    return Yaml(value);
  }

 private:
  std::shared_ptr<const std::filesystem::path> file_;
};

Yaml Yaml::Load(const std::filesystem::path& file) {
  std::ifstream stream(file);
  // No line is to blame when the file cannot be opened, so the message says 0.
  if (!stream) throw SourceError(file, 0, "cannot be read");
  return Parse({std::istreambuf_iterator<char>(stream), {}}, file);
}

Yaml Yaml::Parse(const std::string& text, const std::filesystem::path& file) {
  try {
    return YamlBuilder(file).Build(YAML::Load(text));
  } catch (const YAML::Exception& error) {
    // Only the parser's own errors land here; a SourceError from the builder is no YAML::Exception
    // and passes through unchanged.
    throw SourceError(file, error.mark.line + 1, error.msg);
  }
}

const std::filesystem::path& Yaml::File() const { return *value_->file; }

void Yaml::Fail(const std::string& problem) const {
  throw SourceError(File(), value_->line, problem);
}

bool Yaml::IsMap() const { return value_->type == YAML::NodeType::Map; }
bool Yaml::IsList() const { return value_->type == YAML::NodeType::Sequence; }
bool Yaml::IsNumber() const { return IsScalar() && ParseNumber(value_->text).has_value(); }

const std::string& Yaml::Text() const {
  if (!IsScalar()) Fail("expected a single value, found " + Canonical());
  return value_->text;
}

double Yaml::Number() const {
  if (!IsNumber()) Fail("expected a number, found '" + Canonical() + "'");
  return *ParseNumber(value_->text);
}

int Yaml::Integer() const {
  constexpr double kLargest = 1e9;
  const double number = Number();
  // The size is checked before the cast, because converting a double that does not fit an int is
  // undefined. "12.0" and "1e3" count as whole numbers.
  if (number != std::floor(number) || std::abs(number) > kLargest) {
    Fail("expected a whole number, found " + Text());
  }
  return static_cast<int>(number);
}

// Only these two spellings count: "yes" and "True" fail.
bool Yaml::Flag() const {
  if (Text() != "true" && Text() != "false") Fail("expected true or false, found '" + Text() + "'");
  return Text() == "true";
}

const std::vector<Yaml::Entry>& Yaml::Entries() const {
  if (!IsMap()) Fail("expected keys with values, found '" + Canonical() + "'");
  return value_->entries;
}

// A value that is not a list has no items, so it fails the same test whenever `count` is above 0.
std::vector<double> Yaml::Numbers(std::size_t count) const {
  if (value_->items.size() != count) {
    Fail("expected a list of " + std::to_string(count) + " numbers, found " + Canonical());
  }
  std::vector<double> numbers;
  for (const Yaml& item : value_->items) numbers.push_back(item.Number());
  return numbers;
}

// Copying the items is cheap, since each is only a shared pointer.
std::vector<Yaml> Yaml::Items() const { return IsList() ? value_->items : std::vector{*this}; }

// Searches in the order of the file, so the first of two equal keys wins. A value that is not a
// map fails in Entries rather than counting as having no such key.
std::optional<Yaml> Yaml::Find(std::string_view key) const {
  for (const auto& [name, value] : Entries()) {
    if (name.Text() == key) return value;
  }
  return std::nullopt;
}

Yaml Yaml::operator[](std::string_view key) const {
  if (auto value = Find(key)) return *value;
  Fail("'" + std::string(key) + "' is missing");
}

// The fallback stands in for a missing key only. A value that is there but is of the wrong kind
// still fails, here and in the similar methods below.
double Yaml::NumberOr(std::string_view key, double otherwise) const {
  const auto value = Find(key);
  return value ? value->Number() : otherwise;
}

bool Yaml::FlagOr(std::string_view key, bool otherwise) const {
  const auto value = Find(key);
  return value ? value->Flag() : otherwise;
}

std::string Yaml::TextOr(std::string_view key, const std::string& otherwise) const {
  const auto value = Find(key);
  return value ? value->Text() : otherwise;
}

std::vector<Yaml> Yaml::ItemsOf(std::string_view key) const {
  const auto value = Find(key);
  return value ? value->Items() : std::vector<Yaml>{};
}

std::vector<Yaml::Entry> Yaml::EntriesOf(std::string_view key) const {
  const auto value = Find(key);
  return value ? value->Entries() : std::vector<Entry>{};
}

void Yaml::AllowKeys(const std::vector<std::string_view>& keys) const {
  for (const auto& [key, value] : Entries()) {
    if (std::ranges::find(keys, key.Text()) == keys.end()) {
      // Failing on the key, not on the map, makes the error name the line of the key itself.
      key.Fail("unknown key '" + key.Text() + "'; here there can be " + Listed(keys));
    }
  }
}

// Builds the text from the inside out. A list of 1 and 2 gives "[1, 2]" whether it was written on
// one line or on two; keys keep the order in which they were written.
std::string Yaml::Canonical() const {
  std::vector<std::string> parts;
  for (const Yaml& item : value_->items) parts.push_back(item.Canonical());
  for (const auto& [key, value] : value_->entries) {
    parts.push_back(key.Canonical() + ": " + value.Canonical());
  }
  if (IsList()) return "[" + Listed(parts) + "]";
  return IsMap() ? "{" + Listed(parts) + "}" : value_->text;
}

}  // namespace pack
