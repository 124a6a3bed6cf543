/*
 * Flattens a Package into zip entries: a binary "index", and one entry for each distinct font,
 * page and sound. Overloads of Write recurse through the structure and append plain values to the
 * index, while Attach stores a file's bytes apart and leaves its name in the index. Shared objects
 * are written once and then referred to by number. IndexReader reads back the same sequence, so a
 * change to the order or width of anything here needs its counterpart there.
 */
#include <array>
#include <bit>
#include <map>

#include "platform/packages/IndexFields.h"
#include "platform/packages/PackageFile.h"
#include "platform/packages/Page.h"

namespace platform {
namespace {

// Values go out in the byte order of memory, so another order would give files that differ.
static_assert(std::endian::native == std::endian::little);

class IndexWriter {
 public:
  ZipEntries Encode(const Package& package) && {
    Write(kIndexVersion);
    Write(package);
    entries_["index"] = std::move(index_);
    return std::move(entries_);
  }

 private:
  void WriteCount(std::size_t count) { Write(static_cast<std::uint32_t>(count)); }

  template <Plain Value>
  void Write(Value value) {
    const auto bytes = std::bit_cast<std::array<std::uint8_t, sizeof(Value)>>(value);
    for (const std::uint8_t byte : bytes) index_.push_back(byte);
  }

  template <HasFields Value>
  void Write(const Value& value) {
    std::apply([this](const auto&... fields) { (this->Write(fields), ...); }, Fields(value));
  }

  template <std::ranges::sized_range Items>
  void Write(const Items& items) {
    WriteCount(items.size());
    for (const auto& item : items) Write(item);
  }

  // The items of a map are pairs, so a map becomes its count and then each key followed by its
  // value.
  template <class Key, class Value>
  void Write(const std::pair<Key, Value>& pair) {
    Write(pair.first);
    Write(pair.second);
  }

  template <class Value>
  void Write(const std::optional<Value>& value) {
    Write(value.has_value());
    if (value) Write(*value);
  }

  void Write(const Layer::Content& content) {
    // The index of the alternative is stored, which makes the order of kinds in Layer::Content
    // part of the format.
    WriteCount(content.index());
    std::visit([this](const auto& value) { this->Write(value); }, content);
  }

  // 0 and the object the first time, its number from then on.
  template <class Value>
  void Write(const std::shared_ptr<const Value>& shared) {
    // Objects are told apart by address, so two equal ones at different addresses are both
    // written.
    if (const auto known = numbers_.find(shared.get()); known != numbers_.end()) {
      return WriteCount(known->second);
    }
    WriteCount(0);
    WriteShared(*shared);
    // Numbered only after its contents: a symbol that holds one new image gets 2 and the image 1.
    // The reader counts the same way.
    numbers_.emplace(shared.get(), numbers_.size() + 1);
  }

  void WriteShared(const HasFields auto& value) { Write(value); }
  void WriteShared(const Bytes& font) { Attach("fonts/" + NextNumber() + ".ttf", font); }
  void WriteShared(const Image& page) {
    // The cast throws std::bad_cast for an image that is not a Page, since only a Page has a file
    // to store.
    Attach("pages/" + NextNumber() + ".webp", dynamic_cast<const Page&>(page).File());
  }
  void WriteShared(const SoundAsset& sound) {
    Write(sound.name);
    Write(sound.isMusic);
    Attach("sounds/" + sound.name + ".ogg", sound.ogg);
  }

  // Counts all attachments so far, whatever their kind: after a first font "fonts/0.ttf", a page
  // becomes "pages/1.webp".
  std::string NextNumber() const { return std::to_string(entries_.size()); }

  void Attach(const std::string& name, const Bytes& bytes) {
    Write(name);
    entries_[name] = bytes;
  }

  Bytes index_;
  ZipEntries entries_;
  std::map<const void*, std::size_t> numbers_;
};

}  // namespace

ZipEntries EncodePackage(const Package& package) { return IndexWriter().Encode(package); }

}  // namespace platform
