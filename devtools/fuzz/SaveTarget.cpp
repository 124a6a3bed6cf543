// The save file, and the level snapshots in it. What can be read has to survive being saved again.
#include "fuzz/Target.h"
#include "game/snapshot/Snapshot.h"
#include "platform/storage/Amf3.h"

namespace fuzz {
namespace {

using platform::Value;

const game::SavedFields::Map kFields = {{"stepNum", 3},
                                        {"isMenu", false},
                                        {"angle", 0.5},
                                        {"code", std::string("28")},
                                        {"balls", std::vector{1, 2}}};

void TrySnapshot(const Value& value) {
  try {
    game::Snapshot::FromValue(value, kFields).ToValue();
  } catch (const std::runtime_error&) {
    // Refused, as most are.
  }
}

}  // namespace

platform::Bytes Sample() {
  const game::Link link{.id = "knop"};
  const game::Snapshot snapshot{.fields = kFields,
                                .callbacks = {{.step = 1, .history = {link}, .link = link}},
                                .clips = {{.id = "kat", .position = platform::Point{4, 5}}},
                                .textBubbles = {"help_toby"}};
  return platform::EncodeAmf3(Value::Record{{"language", "nl"},
                                            {"soundEnabled", true},
                                            {"currentLevelOrvel", 2},
                                            {"level1Orvel", {}},
                                            {"level2Orvel", snapshot.ToValue()}});
}

void Try(Input input) {
  Value store;
  try {
    store = platform::DecodeAmf3(input);
  } catch (const platform::Amf3Error&) {
    return;
  }
  for (const auto& [key, value] : store.Members()) TrySnapshot(value);
  // Bytes are compared, since a value may hold a NaN.
  const platform::Bytes saved = platform::EncodeAmf3(store);
  if (platform::EncodeAmf3(platform::DecodeAmf3(saved)) != saved) {
    throw std::logic_error("saving changed the store");
  }
}

}  // namespace fuzz
