/*
 * Validates rigs, performances and symbols, throwing at the first rule that fails. The three Check
 * overloads do not call one another: a symbol's check counts the poses of a performance in its
 * layers but does not look inside them, so each object needs its own call. The pointers to rigs
 * and performances are followed untested and must not be null.
 */
#include "platform/packages/PackageChecks.h"

#include <algorithm>

namespace platform {
namespace {

bool IsIndex(int index, std::size_t count) {
  return index >= 0 && static_cast<std::size_t>(index) < count;
}

void CheckSkin(const Rig::Look& look) {
  const Rig::Skin& skin = look.skin;
  // The test of columns comes first because it keeps the remainder from dividing by zero. With 3
  // columns, 12 entries in along make 4 rows and pass; 3 entries make one row and fail. Three
  // bones need two joints.
  const bool isGrid = skin.columns >= 2 && skin.along.size() % skin.columns == 0 &&
                      skin.along.size() / skin.columns >= 2;
  Require(isGrid && skin.joints.size() + 1 == look.bones.size() && skin.softness > 0,
          "a bending part is damaged");
}

std::size_t LookCount(const Layer& layer) {
  if (const auto* artwork = std::get_if<Artwork>(&layer.content)) return artwork->pictures.size();
  const auto* figure = std::get_if<std::shared_ptr<const Performance>>(&layer.content);
  // Content of other kinds has one look, so only look 0 is valid for it.
  return figure ? (*figure)->poses.size() : 1;
}

void CheckLayer(const Layer& layer, int frameCount) {
  Require(!layer.placements.empty() && layer.placements.front().frame == 1,
          "a layer has no beginning");
  int previous = 0;
  for (const Placement& placement : layer.placements) {
    // Frames must rise strictly, starting from 1: the sequence 1, 4, 4 fails at the second 4.
    Require(placement.frame > previous && placement.frame <= frameCount,
            "a layer's frames are out of order");
    Require(!placement.present || IsIndex(placement.look, LookCount(layer)),
            "a layer shows something that it lacks");
    previous = placement.frame;
  }
}

bool Jumps(const Action& action) {
  using enum Action::Kind;
  return action.kind == kGotoAndPlay || action.kind == kGotoAndStop ||
         action.kind == kStopOnLoopCount;
}

// Where a frame's script may send the clip. A jump to the frame it still stands on runs no script.
std::vector<int> JumpsFrom(int frame, const std::vector<Action>& script) {
  std::vector<int> goals;
  for (const Action& action : script) {
    // Only jumps before the first real one can be idle. In frame 5, the jumps 5, 8, 5 give the
    // goals 8 and 5: the first goes nowhere, but by the last the clip has left for 8.
    if (Jumps(action) && (action.frame != frame || !goals.empty())) goals.push_back(action.frame);
  }
  return goals;
}

}  // namespace

bool JumpsInACircle(const Symbol& symbol) {
  std::map<int, std::vector<int>> jumps;
  for (const auto& [frame, script] : symbol.scripts) jumps[frame] = JumpsFrom(frame, script);
  // Frames from which every jump comes to rest are struck out, until only circles are left.
  const auto isLeft = [&jumps](int frame) { return jumps.contains(frame); };
  // A goal without an entry has no script or is already struck out, so it counts as rest. With 1
  // to 2, 2 to 3 and no jump in 3, frame 3 goes first, then 2, then 1; with 1 to 2 and 2 to 1
  // neither ever goes.
  const auto rests = [&](const auto& entry) { return std::ranges::none_of(entry.second, isLeft); };
  while (std::erase_if(jumps, rests) > 0) {
  }
  return !jumps.empty();
}

void Check(const Rig& rig) {
  for (std::size_t bone = 0; bone < rig.bones.size(); ++bone) {
    const int parent = rig.bones[bone].parent;
    // The bone's own number is the limit, so bone 2 may hang from 0 or 1 only, and chains of
    // parents cannot loop.
    Require(parent == Rig::kNone || IsIndex(parent, bone), "a bone precedes its parent");
  }
  for (const Rig::Look& look : rig.looks) {
    Require(!look.bones.empty(), "a part has no bone");
    for (const int bone : look.bones) Require(IsIndex(bone, rig.bones.size()), "a bone is missing");
    Require(look.blink == Rig::kNone || IsIndex(look.blink, rig.looks.size()), "a look is missing");
    // The skin of a part with a single bone is not examined.
    if (look.bones.size() > 1) CheckSkin(look);
  }
  for (const Rig::Sway& sway : rig.sways) {
    Require(IsIndex(sway.bone, rig.bones.size()) && sway.seconds > 0, "a sway is damaged");
  }
}

void Check(const Performance& performance) {
  const Rig& rig = *performance.rig;
  for (const RigPose& pose : performance.poses) {
    Require(pose.bones.size() == rig.bones.size(), "a pose does not fit its rig");
    for (const int look : pose.looks) Require(IsIndex(look, rig.looks.size()), "a look is missing");
  }
}

void Check(const Symbol& symbol) {
  const auto requireFrame = [&symbol](int frame) {
    Require(frame >= 1 && frame <= symbol.frameCount, "a frame is out of range");
  };
  // Frame 1 must exist, which rules out a frameCount below 1.
  requireFrame(1);
  for (const auto& [label, frame] : symbol.labels) requireFrame(frame);
  for (const auto& [frame, actions] : symbol.scripts) {
    requireFrame(frame);
    for (const Action& action : actions) {
      if (Jumps(action)) requireFrame(action.frame);
    }
  }
  Require(!JumpsInACircle(symbol), "frame scripts jump in a circle");
  for (const Layer& layer : symbol.layers) CheckLayer(layer, symbol.frameCount);
}

}  // namespace platform
