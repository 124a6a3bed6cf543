/*
 * Turns the entries of a zip file into a Package by walking the binary entry "index" from front to
 * back. Overloads of Read pick the decoding by the type of their target, so structs, lists, maps,
 * optionals and variants recurse down to plain values, copied from one running offset. Fonts,
 * pages and sounds are entries of their own, which the index names and the reader takes out as it
 * meets them. The index carries no field names or types, so the order of reads has to mirror the
 * order of writes in IndexWriter.
 */
#include <cmath>
#include <cstring>

#include "platform/packages/IndexFields.h"
#include "platform/packages/PackageChecks.h"
#include "platform/packages/PackageFile.h"
#include "platform/packages/Page.h"

namespace platform {
namespace {

constexpr int kDeepestNesting = 32;

class IndexReader {
 public:
  // `entries_` is declared before `index_` and so is ready when Take pulls the index out of it.
  // Swapping the two members would break this.
  explicit IndexReader(ZipEntries entries) : entries_(std::move(entries)), index_(Take("index")) {}

  // Decoding uses up the entries and the offset, so a reader serves once, as an rvalue.
  Package Decode() && {
    Require(Next<std::uint32_t>() == kIndexVersion, "it belongs to another version of the game");
    auto package = Next<Package>();
    // Bytes left over mean that the two sides disagree on the layout, even if each single read
    // went well.
    Require(offset_ == index_.size(), "its index runs on past the end");
    return package;
  }

 private:
  using Shared = std::variant<std::shared_ptr<const Image>, std::shared_ptr<const Symbol>,
                              std::shared_ptr<const Rig>, std::shared_ptr<const Performance>,
                              std::shared_ptr<const SoundAsset>, std::shared_ptr<const Bytes>>;

  template <class Value>
  Value Next() {
    Value value{};
    Read(value);
    return value;
  }

  template <Plain Value>
  void Read(Value& value) {
    // `offset_` never passes the size, so the subtraction cannot wrap round.
    Require(index_.size() - offset_ >= sizeof value, "its index is cut short");
    std::memcpy(&value, index_.data() + offset_, sizeof value);
    offset_ += sizeof value;
    if constexpr (std::is_floating_point_v<Value>) {
      Require(std::isfinite(value), "a number is damaged");
    }
  }

  // Any byte but 0 counts as true; copying such a byte straight into a bool would be undefined.
  void Read(bool& flag) { flag = Next<std::uint8_t>() != 0; }

  template <HasFields Value>
  void Read(Value& value) {
    // The fold over the comma runs from left to right, so fields are read in the order that Fields
    // lists them.
    std::apply([this](auto&... fields) { (this->Read(fields), ...); }, Fields(value));
  }

  // Growing item by item, a wrong count runs into the end of the index instead of out of memory.
  template <std::ranges::random_access_range Items>
  void Read(Items& items) {
    for (auto left = Next<std::uint32_t>(); left > 0; --left) {
      items.push_back(Next<typename Items::value_type>());
    }
    items.shrink_to_fit();
  }

  template <class Key, class Value, class Order>
  void Read(std::map<Key, Value, Order>& map) {
    // The key is read to find the place for its value, so it comes first, as in the writer's
    // pairs.
    for (auto left = Next<std::uint32_t>(); left > 0; --left) Read(map[Next<Key>()]);
  }

  template <class Value>
  void Read(std::optional<Value>& value) {
    if (Next<bool>()) value = Next<Value>();
  }

  template <class... Kinds>
  void Read(std::variant<Kinds...>& content) {
    const auto kind = Next<std::uint32_t>();
    Require(kind < sizeof...(Kinds), "a layer is of no known kind");
    // Counts through the kinds and reads only the matching one. For kind 1, position 0 is passed
    // over, position 1 reads its value, and the rest do nothing.
    std::uint32_t position = 0;
    ((position++ == kind ? void(content = Next<Kinds>()) : void()), ...);
  }

  // An object gets its number once it is complete, so nothing can come to contain itself.
  template <class Value>
  void Read(std::shared_ptr<const Value>& shared) {
    // Numbers start at 1, so number 3 is `shared_[2]`, and 0 says that a new object follows.
    if (const auto number = Next<std::uint32_t>(); number != 0) {
      Require(number <= shared_.size(), "it refers to something that it lacks");
      const auto* known = std::get_if<std::shared_ptr<const Value>>(&shared_[number - 1]);
      Require(known != nullptr, "it refers to something of the wrong kind");
      shared = *known;
      return;
    }
    Require(++depth_ <= kDeepestNesting, "its symbols nest too deeply");
    ReadShared(shared);
    --depth_;
    // Objects nested in this one were added during ReadShared and have lower numbers, just as the
    // writer gives them out.
    shared_.emplace_back(shared);
  }

  template <HasFields Value>
  void ReadShared(std::shared_ptr<const Value>& shared) {
    shared = std::make_shared<const Value>(Next<Value>());
    Check(*shared);
  }
  void ReadShared(std::shared_ptr<const Bytes>& font) {
    font = std::make_shared<const Bytes>(Attachment());
  }
  void ReadShared(std::shared_ptr<const Image>& page) {
    page = std::make_shared<const Page>(Attachment());
  }
  void ReadShared(std::shared_ptr<const SoundAsset>& sound) {
    // Braces evaluate from left to right, which keeps the reads in the order of the index; the
    // arguments of a function call would not.
    sound = std::make_shared<const SoundAsset>(
        SoundAsset{Next<std::string>(), Next<bool>(), Attachment()});
  }

  Bytes Attachment() { return Take(Next<std::string>()); }

  // Moves the bytes out rather than copying them, so each entry can be taken only once.
  Bytes Take(const std::string& name) {
    auto entry = entries_.extract(name);
    if (!entry) throw PackageError(name + " is missing from it");
    return std::move(entry.mapped());
  }

  ZipEntries entries_;
  Bytes index_;
  std::size_t offset_ = 0;
  int depth_ = 0;
  std::vector<Shared> shared_;
};

}  // namespace

Package DecodePackage(ZipEntries entries) { return IndexReader(std::move(entries)).Decode(); }

Package ReadPackage(const std::filesystem::path& file) {
  try {
    return DecodePackage(ReadZip(file));
  } catch (const PackageError& error) {
    throw PackageError("cannot load " + file.string() + ": " + error.what());
  }
}

}  // namespace platform
