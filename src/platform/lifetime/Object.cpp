/*
 * Keeps the live counts in step with tasks, and ends an owner's tasks through weak pointers.
 */
#include "platform/lifetime/Object.h"

#include <utility>

namespace platform {

Task::Task(int LiveCounts::*tally) : tally_(tally) { ++(LiveCounts::Current().*tally_); }

void Task::End() {
  // Clearing tally_ lets End run twice, as when the destructor follows it, and count once.
  if (tally_) --(LiveCounts::Current().*std::exchange(tally_, nullptr));
}

void Object::Own(const std::shared_ptr<Task>& task) {
  // Sweeps out expired entries just before the vector would have to grow.
  if (tasks_.size() == tasks_.capacity()) {
    std::erase_if(tasks_, [](const auto& owned) { return owned.expired(); });
  }
  tasks_.push_back(task);
}

void Object::EndTasks() {
  for (const auto& owned : std::exchange(tasks_, {})) {
    if (const auto task = owned.lock()) task->End();
  }
}

std::weak_ptr<const void> Object::Life() const {
  if (!life_) life_ = std::make_shared<char>();
  return life_;
}

}  // namespace platform
