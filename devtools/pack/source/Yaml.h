// Reading hand-written YAML so that every mistake is reported with its file and line.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pack {

// A mistake in the content. The message begins with the file and line.
class SourceError : public std::runtime_error {
 public:
  SourceError(const std::filesystem::path& file, int line, const std::string& problem);
};

// A value of a YAML file. It never changes, so threads may share it.
class Yaml {
 public:
  using Entry = std::pair<Yaml, Yaml>;

  static Yaml Load(const std::filesystem::path& file);
  // As if `file` held this text.
  static Yaml Parse(const std::string& text, const std::filesystem::path& file);

  const std::filesystem::path& File() const;
  [[noreturn]] void Fail(const std::string& problem) const;

  bool IsMap() const;
  bool IsList() const;
  bool IsScalar() const { return !IsMap() && !IsList(); }
  bool IsNumber() const;

  // These fail when the value is of another kind.
  const std::string& Text() const;
  double Number() const;
  int Integer() const;
  bool Flag() const;
  const std::vector<Entry>& Entries() const;
  std::vector<double> Numbers(std::size_t count) const;

  // The items of a list; any other value counts as a list of one.
  std::vector<Yaml> Items() const;

  std::optional<Yaml> Find(std::string_view key) const;
  Yaml operator[](std::string_view key) const;
  double NumberOr(std::string_view key, double otherwise) const;
  bool FlagOr(std::string_view key, bool otherwise) const;
  std::string TextOr(std::string_view key, const std::string& otherwise) const;
  std::vector<Yaml> ItemsOf(std::string_view key) const;
  std::vector<Entry> EntriesOf(std::string_view key) const;
  // Fails at the first key that is not one of these.
  void AllowKeys(const std::vector<std::string_view>& keys) const;

  // The value on one line, without its place or comments: equal values give equal texts.
  std::string Canonical() const;

 private:
  struct Value;
  friend class YamlBuilder;
  explicit Yaml(std::shared_ptr<const Value> value) : value_(std::move(value)) {}

  std::shared_ptr<const Value> value_;
};

// "a, b, c", for telling the author what there is to choose from.
template <class Names>
std::string Listed(const Names& names) {
  std::string text;
  for (const auto& name : names) text.append(text.empty() ? "" : ", ").append(name);
  return text;
}

}  // namespace pack
