// A field that stands for the named instance somewhere inside a clip:
//   Instance<Clip> cat{this, "cat"};
#pragma once

#include "platform/display/Container.h"

namespace platform {

// It follows the timeline: it is empty while no instance of that name is on the current frame, and
// using it then throws. Otherwise it behaves like a Handle.
template <class T>
class Instance {
 public:
  Instance(Container* owner, const char* name) : owner_(owner), name_(name) {}

  T* Get() const {
    if (!found_ || !owner_->Contains(*found_)) {
      found_ = dynamic_cast<T*>(owner_->FindDescendant(name_));
    }
    return found_.Get();
  }
  explicit operator bool() const { return Get() != nullptr; }

  T& operator*() const { return Get() ? *found_ : owner_->template Get<T>(name_); }
  T* operator->() const { return &**this; }
  operator T&() const { return **this; }

 private:
  Handle<Container> owner_;
  const char* name_;
  mutable Handle<T> found_;
};

}  // namespace platform
