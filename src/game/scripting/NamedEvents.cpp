/*
 * Keeps one handler for a name in a table, which EmbedCallback's last argument fills with the
 * finished registration, and runs that handler through the scene when the name is delivered.
 */
#include "game/scripting/NamedEvents.h"

#include "game/LevelFunctions.h"
#include "game/scripting/HandlerRegistry.h"
#include "game/tools/Helper.h"

namespace game {

void NamedEvents::Register(const std::string& name, Handler<> handler, bool permanent) {
  // A handler that has registered a successor for its own name keeps that one.
  const auto remove = [this](const Registration& ended) {
    const auto found = table_.find(ended.id);
    if (found != table_.end() && found->second.get() == &ended) Remove(ended.id);
  };
  scene_.EmbedCallback({.type = HandlerType::kOnEvent,
                        .id = name,
                        .permanent = permanent,
                        .handler = std::move(handler),
                        .remove = remove},
                       [&](const RegistrationPtr& registration) { table_[name] = registration; });
}

void NamedEvents::Remove(const std::string& name) {
  // The entry leaves the table before its removal is announced, so the name is already free by
  // then. An unknown name does nothing.
  if (const auto entry = table_.extract(name)) AnnounceRemoval(*entry.mapped());
}

void NamedEvents::Deliver(const std::string& name) {
  // A name that arrives while the scene is not listening is dropped, not kept for later.
  if (!scene_.listenToEvents) return;
  Helper::Trace("sent Event: " + name);
  if (const auto found = table_.find(name); found != table_.end()) {
    scene_.RunRegistration(found->second);
  }
}

}  // namespace game
