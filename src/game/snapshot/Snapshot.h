// Everything that is kept of a garden, and its form in the save store.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/scripting/Registration.h"
#include "game/snapshot/SavedFields.h"
#include "platform/display/Geometry.h"
#include "platform/storage/Value.h"

namespace game {

// A handler cannot be stored, so a registration goes by its type and id.
struct Link {
  HandlerType type = HandlerType::kOnClick;
  std::string id;

  bool operator==(const Link&) const = default;
};

// Handler runs, each of which registered the handler of the next.
using EventChain = std::vector<Link>;

// A registration that was waiting, and the way to get the script to make it again.
struct RegistrationEntry {
  int step = 0;  // in which its history begins
  EventChain history;
  Link link;
  bool permanent = false;
  double timerPosition = 0;  // how many milliseconds a timer had run
};

struct ClipEntry {
  std::string id;  // its path from the level
  int frameNumber = 1;
  bool driven = false;
  bool visible = true;
  std::optional<platform::Point> position;
};

struct Snapshot {
  // Throws when a member is missing or of the wrong kind. `shape` has the fields to expect.
  static Snapshot FromValue(const platform::Value& record, const SavedFields::Map& shape);
  platform::Value ToValue() const;

  int Step() const { return std::get<int>(fields.at("stepNum")); }

  SavedFields::Map fields;
  std::vector<RegistrationEntry> callbacks;
  std::vector<ClipEntry> clips;          // parents before their children
  std::vector<std::string> textBubbles;  // by translation key
  platform::Value sound;
  bool cinematicBarsPresent = false;
};

}  // namespace game
