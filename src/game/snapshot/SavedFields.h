// The plain values of a scene that a level snapshot keeps, by name.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace game {

class SavedFields {
 public:
  using Field = std::variant<bool, int, double, std::string, std::vector<int>>;
  using Map = std::map<std::string, Field>;

  // The reference is good for as long as this object lives.
  template <class T>
  T& Add(std::string name, T initial) {
    return std::get<T>(fields_[std::move(name)] = std::move(initial));
  }
  const Map& All() const { return fields_; }
  // Every field keeps its type, and so its address.
  void Assign(const Map& values) {
    for (auto& [name, field] : fields_) field = values.at(name);
  }

 private:
  Map fields_;
};

}  // namespace game
