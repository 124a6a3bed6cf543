// A member that points its class's static `me` at the instance for as long as that lives.
#pragma once

namespace game {

template <class T>
class MeScope {
 public:
  explicit MeScope(T* instance) { T::me = instance; }
  ~MeScope() { T::me = nullptr; }
  MeScope(const MeScope&) = delete;
  MeScope& operator=(const MeScope&) = delete;
};

}  // namespace game
