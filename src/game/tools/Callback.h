// The operations of the event bus. Handlers run in the order of registration, take as many of the
// leading arguments as they declare, and end with their owner. Nothing is caught.
//   Callback::register_(CallbackEvent::createdLevel, *this, [this] { Refresh(); });
#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "game/tools/CallbackEvent.h"

namespace game {

class Callback {
 public:
  template <class... Args>
  static Connection register_(Event<Args...>& event, Object& owner,
                              std::type_identity_t<Handler<Args...>> handler) {
    return event.Connect(owner, std::move(handler));
  }
  // For a handler that is to run only the next time.
  template <class... Args>
  static Connection registerOnce(Event<Args...>& event, Object& owner,
                                 std::type_identity_t<Handler<Args...>> handler) {
    return event.ConnectOnce(owner, std::move(handler));
  }
  template <class... Args>
  static void execute(Event<Args...>& event, std::type_identity_t<Args>... args) {
    event.Emit(args...);
  }
  static void unregister(const Connection& registration) { registration.Disconnect(); }
  template <class... Args>
  static void unregisterFull(Event<Args...>& event) {
    event.DisconnectAll();
  }

  static Connection register_(Question& question, Object& owner,
                              platform::Function<std::string(const std::string&)> handler);
  // The answers that are not empty, in the order in which they were given.
  static std::vector<std::string> execute(Question& question, const std::string& subject);
};

}  // namespace game
