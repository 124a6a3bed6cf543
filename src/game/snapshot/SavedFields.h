// The plain values of a scene that a level snapshot keeps, by name.
#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace game {

class SavedFields {
 public:
  using Field = std::variant<bool, int, double, std::string, std::vector<int>>;
  using Map = std::map<std::string, Field>;

  // The reference is good for as long as this object lives. A name may be given only once.
  template <class T>
  T& Add(std::string name, T initial) {
    const auto [field, added] = fields_.try_emplace(std::move(name), std::move(initial));
    if (!added) throw std::logic_error("a saved field is named " + field->first + " twice");
    return std::get<T>(field->second);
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
