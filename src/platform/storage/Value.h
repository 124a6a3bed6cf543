// A stored value: null, a boolean, a number, a text, a list or a record.
#pragma once

#include <map>
#include <string>
#include <variant>
#include <vector>

namespace platform {

class Value {
 public:
  using List = std::vector<Value>;
  using Record = std::map<std::string, Value, std::less<>>;

  Value() = default;
  Value(bool flag) : data_(flag) {}
  Value(int number) : data_(static_cast<double>(number)) {}
  Value(double number) : data_(number) {}
  Value(const char* text) : data_(std::string(text)) {}
  Value(std::string text) : data_(std::move(text)) {}
  Value(List list) : data_(std::move(list)) {}
  Value(Record record) : data_(std::move(record)) {}

  bool IsNull() const { return std::holds_alternative<std::monostate>(data_); }
  // The value if it is of this kind (bool, double, std::string, List or Record), else null.
  template <class Kind>
  const Kind* If() const {
    return std::get_if<Kind>(&data_);
  }

  // These read any kind. Null, false, 0 and the empty text are false. True counts as 1, and
  // whatever else is no number as 0. What is no text, list or record reads as an empty one.
  bool Flag() const;
  double Number() const;
  int Integer() const;  // towards 0, and kept within range
  const std::string& Text() const;
  const List& Items() const;
  const Record& Members() const;
  // Null when there is no such member.
  const Value& operator[](std::string_view name) const;

  bool operator==(const Value& other) const;

 private:
  std::variant<std::monostate, bool, double, std::string, List, Record> data_;
};

}  // namespace platform
