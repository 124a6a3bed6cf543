/*
 * Turns a Value into AMF3 bytes and back. Writer appends to one buffer and spells out every text,
 * list and record in full, never as a reference. Reader consumes its span from the front and
 * recurses through Read, while three tables remember the texts, traits and compounds met so far
 * for later references to look up by index. The tables must fill in the order the data dictates,
 * or an index would find the wrong entry.
 */
#include "platform/storage/Amf3.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <optional>

namespace platform {
namespace {

enum Marker : std::uint8_t {
  kUndefined = 0,
  kNull = 1,
  kFalse = 2,
  kTrue = 3,
  kInteger = 4,
  kDouble = 5,
  kString = 6,
  kArray = 9,
  kObject = 10,
};

// The low bits of the number that opens a string, an array or an object.
constexpr std::uint32_t kInline = 1;  // else a reference to an earlier one
constexpr std::uint32_t kInlineTraits = 2;
constexpr std::uint32_t kExternal = 4;
constexpr std::uint32_t kDynamic = 8;

constexpr int kIntegerLimit = 1 << 28;  // integers have 29 bits and a sign among them
constexpr std::uint32_t kMore = 0x80;

class Writer {
 public:
  void Write(const Value& value) {
    if (const bool* flag = value.If<bool>()) {
      bytes_.push_back(*flag ? kTrue : kFalse);
    } else if (const double* number = value.If<double>()) {
      WriteNumber(*number);
    } else if (const auto* text = value.If<std::string>()) {
      bytes_.push_back(kString);
      WriteText(*text);
    } else if (const auto* list = value.If<Value::List>()) {
      WriteList(*list);
    } else if (const auto* record = value.If<Value::Record>()) {
      WriteRecord(*record);
    } else {
      bytes_.push_back(kNull);
    }
  }

  Bytes Finish() && { return std::move(bytes_); }

 private:
  void WriteU29(std::size_t number) {
    // The bound is 2^29, the first number that no longer fits. Text and list headers hold their
    // size shifted left by one, so a size of 2^28 or more is refused here.
    if (number >= 2 * std::size_t{kIntegerLimit}) throw Amf3Error("a value is too large to store");
    // Seven bits a byte, except that a fourth byte has eight.
    const bool full = number >= 1 << 21;
    // From 2^21 on the shifts are 22, 15 and 8, and the last byte takes the low eight bits whole.
    // Below that they are 14 and 7, and leading groups of zeros are left out: 300 becomes 0x82
    // 0x2C. Narrowing to a byte drops the bits already written.
    for (int shift = full ? 22 : 14; shift >= 7; shift -= 7) {
      if (full || number >> shift != 0) bytes_.push_back(kMore | number >> shift);
    }
    bytes_.push_back(full ? number : number & ~kMore);
  }

  void WriteNumber(double number) {
    // NaN fails the first comparison and the infinities fail the range, so they go out as doubles.
    if (number == std::trunc(number) && number >= -kIntegerLimit && number < kIntegerLimit) {
      bytes_.push_back(kInteger);
      // The mask keeps the low 29 bits of the two's complement: -1 goes out as 0x1FFFFFFF.
      WriteU29(static_cast<int>(number) & (2 * kIntegerLimit - 1));
      return;
    }
    bytes_.push_back(kDouble);
    const auto bits = std::bit_cast<std::uint64_t>(number);
    // The highest byte goes first, as ReadDouble expects.
    for (int shift = 56; shift >= 0; shift -= 8) bytes_.push_back(bits >> shift);
  }

  void WriteText(std::string_view text) {
    // A text of three bytes gets the header 3 * 2 + 1 = 7. An empty one is the single byte 1,
    // which also serves to end a list of members.
    WriteU29(text.size() << 1 | kInline);
    bytes_.insert(bytes_.end(), text.begin(), text.end());
  }

  void WriteList(const Value::List& list) {
    bytes_.push_back(kArray);
    WriteU29(list.size() << 1 | kInline);
    WriteText("");  // no named members
    for (const Value& item : list) Write(item);
  }

  void WriteRecord(const Value::Record& record) {
    bytes_.push_back(kObject);
    // The header is 11, which leaves the count of sealed members, kept from the fifth bit up, at
    // 0.
    WriteU29(kInline | kInlineTraits | kDynamic);
    WriteText("");  // no class
    for (const auto& [name, member] : record) {
      // An empty name ends the members, so this one would cut the record short when read back.
      if (name.empty()) throw Amf3Error("an empty key cannot be stored");
      WriteText(name);
      Write(member);
    }
    WriteText("");
  }

  Bytes bytes_;
};

// The views in the tables point into the input, which must outlive the Reader. The Value that Read
// returns owns its texts.
class Reader {
 public:
  explicit Reader(std::span<const std::uint8_t> data) : data_(data) {}

  Value Read(int depth = 0) {
    // The outermost value has depth 0 and each list or record adds 1, so depth 64 is still read
    // and 65 throws. This bounds the recursion.
    if (depth > kDeepest) throw Amf3Error("the data is nested too deeply");
    // Even a null of one byte takes up a whole Value in memory, so that is what it costs.
    Spend(sizeof(Value));
    switch (const std::uint8_t marker = Take(1)[0]) {
      case kUndefined:
      case kNull:
        return {};
      case kFalse:
      case kTrue:
        return marker == kTrue;
      case kInteger:
        // Extends the sign from bit 28: 0x1FFFFFFF becomes 0x0FFFFFFF, and less 2^28 that is -1. A
        // 5 gains 2^28 and loses it again.
        return (static_cast<int>(ReadU29()) ^ kIntegerLimit) - kIntegerLimit;
      case kDouble:
        return ReadDouble();
      case kString:
        return std::string(ReadText());
      case kArray:
      case kObject:
        return ReadCompound(marker, depth);
      default:
        throw Amf3Error("the data holds a value of an unknown kind");
    }
  }

 private:
  static constexpr int kDeepest = 64;
  // References let a few bytes stand for a great deal, so it is the result that is limited.
  static constexpr std::size_t kBudget = 16 << 20;

  struct Traits {
    bool dynamic = false;
    std::vector<std::string_view> sealed;
  };

  // All input is consumed through here, so no read can pass the end.
  std::span<const std::uint8_t> Take(std::size_t count) {
    if (count > data_.size()) throw Amf3Error("the data is cut short");
    const auto taken = data_.first(count);
    data_ = data_.subspan(count);
    return taken;
  }

  void Spend(std::size_t bytes) {
    spent_ += bytes;
    if (spent_ > kBudget) throw Amf3Error("the data is too large");
  }

  template <class Table>
  static const auto& Earlier(const Table& table, std::uint32_t index) {
    if (index >= table.size()) throw Amf3Error("the data refers to something that is not there");
    return table[index];
  }

  // A byte without the high bit ends the number. After three bytes with it, the fourth adds all
  // eight of its bits, so at most 3 * 7 + 8 = 29 bits come out.
  std::uint32_t ReadU29() {
    std::uint32_t number = 0;
    for (int i = 0; i < 3; ++i) {
      const std::uint8_t byte = Take(1)[0];
      number = number << 7 | (byte & ~kMore);
      if ((byte & kMore) == 0) return number;
    }
    return number << 8 | Take(1)[0];
  }

  double ReadDouble() {
    std::uint64_t bits = 0;
    for (const std::uint8_t byte : Take(sizeof bits)) bits = bits << 8 | byte;
    return std::bit_cast<double>(bits);
  }

  std::string_view ReadText() {
    const std::uint32_t header = ReadU29();
    std::string_view text;
    if ((header & kInline) == 0) {
      text = Earlier(texts_, header >> 1);
    } else if (const auto bytes = Take(header >> 1); !bytes.empty()) {
      // Empty texts get no entry, since AMF3 never refers back to one. An entry for them would
      // shift the index of every later text.
      text = texts_.emplace_back(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }
    Spend(sizeof(std::string) + text.size());
    return text;
  }

  Value ReadCompound(std::uint8_t marker, int depth) {
    const std::uint32_t header = ReadU29();
    if ((header & kInline) == 0) {
      const std::optional<Value>& earlier = Earlier(compounds_, header >> 1);
      if (!earlier) throw Amf3Error("the data contains itself");
      // The walk starts at the depth where the copy will stand, so references within references
      // cannot build a tree deeper than the limit.
      SpendOnCopy(*earlier, depth);
      return *earlier;
    }
    // The slot is taken before the contents are read, so that an outer compound gets a lower index
    // than those inside it. It stays empty meanwhile, which is how a reference to it from within
    // is caught. Nested reads may move the vector's elements, so the slot is kept as an index.
    const std::size_t slot = compounds_.size();
    compounds_.emplace_back();
    Value value = marker == kArray ? ReadArray(header >> 1, depth) : ReadObject(header, depth);
    // The table keeps a second copy beside the value returned, and that is charged as well.
    SpendOnCopy(value, depth);
    compounds_[slot] = value;
    return value;
  }

  // Charges for each value, text and key of a tree before it is copied, so that a copy beyond the
  // budget is never begun.
  void SpendOnCopy(const Value& value, int depth) {
    if (depth > kDeepest) throw Amf3Error("the data is nested too deeply");
    Spend(sizeof(Value) + value.Text().size());
    for (const Value& item : value.Items()) SpendOnCopy(item, depth + 1);
    for (const auto& [name, member] : value.Members()) {
      Spend(sizeof(std::string) + name.size());
      SpendOnCopy(member, depth + 1);
    }
  }

  void ReadNamedMembers(Value::Record& record, int depth) {
    // The name stays valid while Read adds to texts_, because it points into the input. A name
    // that comes twice keeps its last value.
    for (auto name = ReadText(); !name.empty(); name = ReadText()) {
      record[std::string(name)] = Read(depth + 1);
    }
  }

  Value ReadArray(std::uint32_t count, int depth) {
    Value::Record named;
    ReadNamedMembers(named, depth);
    Value::List items;
    // Nothing is reserved for the count, so a huge one in short data fails in Take instead of
    // claiming memory.
    for (std::uint32_t i = 0; i < count; ++i) items.push_back(Read(depth + 1));
    if (named.empty()) return items;
    // Beside named members the items become members too: the second goes under "1" and replaces a
    // named member of that key.
    for (std::uint32_t i = 0; i < count; ++i) named[std::to_string(i)] = std::move(items[i]);
    return named;
  }

  // A reference keeps its index above two flag bits, while inline traits keep their sealed count
  // above four: 0x23 means two sealed names and no dynamic members. The result is a copy, since
  // nested objects may move the entries of traits_.
  Traits ReadTraits(std::uint32_t header) {
    if ((header & kInlineTraits) == 0) return Earlier(traits_, header >> 2);
    if ((header & kExternal) != 0) throw Amf3Error("the data holds an object of a private form");
    ReadText();  // its class
    Traits traits{(header & kDynamic) != 0};
    for (std::uint32_t i = 0; i < header >> 4; ++i) traits.sealed.push_back(ReadText());
    return traits_.emplace_back(traits);
  }

  Value ReadObject(std::uint32_t header, int depth) {
    const Traits traits = ReadTraits(header);
    Value::Record record;
    for (const std::string_view name : traits.sealed) {
      Spend(sizeof(std::string) + name.size());
      Value member = Read(depth + 1);
      // The value is read even when its name is empty, or the next read would start in the wrong
      // place.
      if (!name.empty()) record[std::string(name)] = std::move(member);
    }
    if (traits.dynamic) ReadNamedMembers(record, depth);
    return record;
  }

  std::span<const std::uint8_t> data_;
  std::size_t spent_ = 0;
  std::vector<std::string_view> texts_;
  std::vector<Traits> traits_;
  std::vector<std::optional<Value>> compounds_;  // empty while still being read
};

}  // namespace

Bytes EncodeAmf3(const Value& value) {
  Writer writer;
  writer.Write(value);
  return std::move(writer).Finish();
}

Value DecodeAmf3(std::span<const std::uint8_t> data) { return Reader(data).Read(); }

}  // namespace platform
