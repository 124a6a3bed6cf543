// A checked weak pointer to an Object: what closures and fields hold.
#pragma once

#include <concepts>
#include <memory>
#include <typeinfo>

#include "platform/lifetime/Object.h"

namespace platform {

[[noreturn]] void ThrowEmptyHandle(const std::type_info& type);

// Converts from and to a reference, so it can be passed wherever the object can. It is empty once
// the object is gone, and using an empty handle throws.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T& object) : object_(&object), life_(object.Life()) {}
  Handle(T* object) {
    if (object) *this = Handle(*object);
  }
  template <class Derived>
  requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>)
      Handle(const Handle<Derived>& other)
      : Handle(other.Get()) {}

  // Null when empty.
  T* Get() const { return life_.expired() ? nullptr : object_; }
  explicit operator bool() const { return Get() != nullptr; }

  T& operator*() const {
    if (life_.expired()) ThrowEmptyHandle(typeid(T*));
    return *object_;
  }
  T* operator->() const { return &**this; }
  operator T&() const { return **this; }

  bool operator==(const Handle& other) const { return Get() == other.Get(); }

 private:
  T* object_ = nullptr;
  std::weak_ptr<const void> life_;
};

}  // namespace platform
