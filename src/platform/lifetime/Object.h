// The root of the lifetime model: an object can be pointed at weakly (Handle), and it owns the
// listeners, tweens and timers made in its name, which end when it does.
#pragma once

#include <memory>
#include <vector>

#include "platform/lifetime/LiveCounts.h"

namespace platform {

// Something that runs in an owner's name. Ending one only marks it, so it may end while it runs;
// whoever calls it lets go of it later.
class Task {
 public:
  Task(const Task&) = delete;
  Task& operator=(const Task&) = delete;
  virtual ~Task() { End(); }

  bool IsLive() const { return tally_ != nullptr; }
  void End();

 protected:
  explicit Task(int LiveCounts::*tally);

 private:
  int LiveCounts::*tally_;
};

// Derive from it, or keep one as a member to end a group of tasks together.
class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { EndTasks(); }

  void Own(const std::shared_ptr<Task>& task);
  // Ends every listener, tween and timer that this object owns.
  void EndTasks();
  // Expires with the object.
  std::weak_ptr<const void> Life() const;

 private:
  mutable std::shared_ptr<const void> life_;
  std::vector<std::weak_ptr<Task>> tasks_;
};

}  // namespace platform
