/*
 * Turns a Snapshot into the stored form that FromValue reads back. ToValue names the members, and
 * the overloads of Write convert them, going down through lists and records.
 */
#include "game/snapshot/Snapshot.h"

namespace game {
namespace {

using platform::Value;

// For values that a Value takes as they are; the overloads below win for the types they name.
template <class Plain>
Value Write(const Plain& plain) {
  return plain;
}

Value Write(const Link& link) { return Value::List{std::string(ToString(link.type)), link.id}; }

Value Write(const ClipEntry& clip) {
  Value::Record record{{"id", clip.id},
                       {"frameNumber", clip.frameNumber},
                       {"driven", clip.driven},
                       {"visible", clip.visible}};
  // A clip without a saved position has neither member, which is how the reader tells.
  if (clip.position) record.insert({{"x", clip.position->x}, {"y", clip.position->y}});
  return record;
}

// Without this declaration the vector template would choose the pass-through above for entries.
Value Write(const RegistrationEntry& entry);

template <class Item>
Value Write(const std::vector<Item>& items) {
  Value::List list;
  for (const Item& item : items) list.push_back(Write(item));
  return list;
}

Value Write(const RegistrationEntry& entry) {
  Value::Record record{{"step", entry.step},
                       {"type", std::string(ToString(entry.link.type))},
                       {"name", entry.link.id},
                       {"permanent", entry.permanent}};
  if (entry.link.type == HandlerType::kOnSecondsPassed) {
    record["timerPosition"] = entry.timerPosition;
  }
  // The reader takes a missing history as empty.
  if (!entry.history.empty()) record["history"] = Write(entry.history);
  return record;
}

Value Write(const SavedFields::Map& fields) {
  Value::Record record;
  for (const auto& [name, field] : fields) {
    record[name] = std::visit([](const auto& value) { return Write(value); }, field);
  }
  return record;
}

}  // namespace

Value Snapshot::ToValue() const {
  return Value::Record{{"class", Write(fields)}, {"callbacks", Write(callbacks)},
                       {"clips", Write(clips)},  {"textBubbles", Write(textBubbles)},
                       {"sound", sound},         {"cinematicBarsPresent", cinematicBarsPresent}};
}

}  // namespace game
