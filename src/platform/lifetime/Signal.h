// A list of listeners, each of which ends with its owner.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "platform/lifetime/Failure.h"
#include "platform/lifetime/Handler.h"
#include "platform/lifetime/Object.h"

namespace platform {

// Names a listener, for ending it before its owner does. Dropping it ends nothing.
class Connection {
 public:
  Connection() = default;
  explicit Connection(std::weak_ptr<Task> task) : task_(std::move(task)) {}

  bool IsConnected() const {
    const auto task = task_.lock();
    return task && task->IsLive();
  }
  void Disconnect() const {
    if (const auto task = task_.lock()) task->End();
  }

 private:
  std::weak_ptr<Task> task_;
};

// Listeners run in the order of connection. One that connects during a pass waits for the next;
// one that ends during a pass no longer runs.
template <class... Args>
class Signal {
 public:
  Connection Connect(Object& owner, Handler<Args...> handler) {
    return Add(owner, std::make_shared<Listener>(std::move(handler), false));
  }
  Connection ConnectOnce(Object& owner, Handler<Args...> handler) {
    return Add(owner, std::make_shared<Listener>(std::move(handler), true));
  }

  void DisconnectAll() {
    for (const auto& listener : listeners_) listener->End();
  }
  bool IsEmpty() const {
    for (const auto& listener : listeners_) {
      if (listener->IsLive()) return false;
    }
    return true;
  }

  // A listener that throws ends the pass, and the caller sees the exception.
  void Emit(Args... args) {
    for (const auto& listener : Pass()) listener->Run(args...);
  }
  // For the event loop: a listener that throws is reported and the others still run.
  void Dispatch(Args... args) {
    for (const auto& listener : Pass()) RunGuarded([&] { listener->Run(args...); });
  }

 private:
  struct Listener : Task {
    Listener(Handler<Args...> handler, bool once)
        : Task(&LiveCounts::listeners), handler(std::move(handler)), once(once) {}

    void Run(Args... args) {
      if (!IsLive()) return;
      if (once) End();
      handler(args...);
    }

    Handler<Args...> handler;
    bool once;
  };
  using Listeners = std::vector<std::shared_ptr<Listener>>;

  Connection Add(Object& owner, std::shared_ptr<Listener> listener) {
    Sweep();
    owner.Own(listener);
    listeners_.push_back(listener);
    return Connection(listener);
  }
  // A copy, since a listener may change the list or destroy the signal.
  Listeners Pass() {
    Sweep();
    return listeners_;
  }
  void Sweep() {
    std::erase_if(listeners_, [](const auto& listener) { return !listener->IsLive(); });
  }

  Listeners listeners_;
};

}  // namespace platform
