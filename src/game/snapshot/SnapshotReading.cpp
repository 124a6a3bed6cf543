/*
 * Builds a Snapshot from a stored value and throws at the first member that does not fit.
 * FromValue goes through the members by name; overloads of Read, chosen by the type of the target,
 * check and fill them, and nested records and lists lead back into the same overloads. The shape
 * passed in decides which fields are looked for and of what type. The sound record is checked but
 * kept as a Value.
 */
#include <cmath>
#include <stdexcept>

#include "game/snapshot/Snapshot.h"

namespace game {
namespace {

using platform::Value;

// A replay goes through every step and nests a call for every link, so both have their limits.
constexpr int kHighestStep = 100;
constexpr std::size_t kLongestHistory = 500;

void Require(bool holds, const std::string& complaint) {
  if (!holds) throw std::runtime_error(complaint);
}

template <class Kind>
const Kind& As(const Value& value) {
  Require(value.If<Kind>() != nullptr, "missing or of the wrong kind");
  return *value.If<Kind>();
}

void Read(const Value& value, bool& flag) { flag = As<bool>(value); }

void Read(const Value& value, std::string& text) { text = As<std::string>(value); }

void Read(const Value& value, double& number) {
  number = As<double>(value);
  Require(std::isfinite(number), "not finite");
}

void Read(const Value& value, int& number) {
  number = value.Integer();
  // 2.5 has no equal int and is refused here, as is a value that is no number.
  Require(number == As<double>(value), "not a whole number");
}

void Read(const Value& value, HandlerType& type) {
  const std::optional<HandlerType> named = ToHandlerType(As<std::string>(value));
  Require(named.has_value(), "no type of handler");
  type = *named;
}

void Read(const Value& value, Link& link) {
  const auto& parts = As<Value::List>(value);
  Require(parts.size() >= 2, "a link needs a type and an id");
  Read(parts[0], link.type);
  Read(parts[1], link.id);
}

// Declared ahead of the templates that call them: in an unnamed namespace, argument-dependent
// lookup would not find later ones.
void Read(const Value& value, RegistrationEntry& entry);
void Read(const Value& value, ClipEntry& clip);
void Read(const Value& value, SavedFields::Map& fields);

template <class Item>
void Read(const Value& value, std::vector<Item>& items) {
  // A field copied from the shape may already hold items.
  items.clear();
  for (const Value& item : As<Value::List>(value)) Read(item, items.emplace_back());
}

// A complaint gets the path of the member that it is about.
template <class T>
void Read(const Value& record, const std::string& name, T& member) {
  try {
    Read(record[name], member);
  } catch (const std::runtime_error& complaint) {
    // A callback without a step ends as "callbacks: step: missing or of the wrong kind".
    throw std::runtime_error(name + ": " + complaint.what());
  }
}

void RequireStep(int step) { Require(0 <= step && step <= kHighestStep, "no such step"); }

void Read(const Value& value, RegistrationEntry& entry) {
  Read(value, "step", entry.step);
  Read(value, "type", entry.link.type);
  Read(value, "name", entry.link.id);
  Read(value, "permanent", entry.permanent);
  if (entry.link.type == HandlerType::kOnSecondsPassed) {
    Read(value, "timerPosition", entry.timerPosition);
  }
  // An empty history is left out when written, so its absence is no error.
  if (!value["history"].IsNull()) Read(value, "history", entry.history);
  RequireStep(entry.step);
  Require(entry.history.size() <= kLongestHistory, "too long a history");
}

void Read(const Value& value, ClipEntry& clip) {
  Read(value, "id", clip.id);
  Read(value, "frameNumber", clip.frameNumber);
  Read(value, "driven", clip.driven);
  Read(value, "visible", clip.visible);
  // Neither coordinate means that no position was saved; one without the other throws below.
  if (value["x"].IsNull() && value["y"].IsNull()) return;
  platform::Point& position = clip.position.emplace();
  Read(value, "x", position.x);
  Read(value, "y", position.y);
}

void Read(const Value& value, SavedFields::Map& fields) {
  // The shape's fields are walked, not the record's: a missing one throws, and an unknown one in
  // the record goes unnoticed. Reading into the member that is there keeps its type.
  for (auto& field : fields) {
    std::visit([&](auto& member) { Read(value, field.first, member); }, field.second);
  }
}

template <class T>
void RequireMember(const Value& record, const std::string& name) {
  T member{};
  Read(record, name, member);
}

// The SoundController reads the record itself, and forgives anything.
const Value& CheckedSound(const Value& sound) {
  RequireMember<std::string>(sound["bgMusic"], "name");
  RequireMember<double>(sound["bgMusic"], "volume");
  RequireMember<bool>(sound["bgMusic"], "muted");
  for (const Value& loop : As<Value::List>(sound["loopingSounds"])) {
    RequireMember<std::string>(loop, "soundClsString");
    RequireMember<double>(loop, "volume");
  }
  return sound;
}

}  // namespace

Snapshot Snapshot::FromValue(const Value& record, const SavedFields::Map& shape) {
  Snapshot snapshot{.fields = shape};
  Read(record, "class", snapshot.fields);
  // Step reads the fields, so they must be filled by now.
  RequireStep(snapshot.Step());
  Read(record, "callbacks", snapshot.callbacks);
  Read(record, "clips", snapshot.clips);
  Read(record, "textBubbles", snapshot.textBubbles);
  Read(record, "cinematicBarsPresent", snapshot.cinematicBarsPresent);
  snapshot.sound = CheckedSound(record["sound"]);
  return snapshot;
}

}  // namespace game
