/*
 * Turns the source of poses and cycles into Pose and Cycle values for one figure. Names are looked
 * up in the figure and become indices, and distances are multiplied by the size that the figure
 * keeps for an inherited pose or cycle. Reading recurses: a pose can be a name, a list or a map
 * that starts from another pose, and what is read later overrides what came before. ReadCycle uses
 * the same reader for its base pose, keys and waves.
 */
#include "pack/rig/PoseReader.h"

#include <algorithm>
#include <sstream>

namespace pack {
namespace {

using enum Pose::Channel;

constexpr int kDeepestFrom = 16;

class PoseReader {
 public:
  // `size` scales the distances.
  PoseReader(const Figure& figure, double size, int depth = 0)
      : figure_(figure), size_(size), depth_(depth) {}

  // `own` are keys that belong to the surroundings rather than to the pose.
  Pose Read(const Yaml& value, const std::set<std::string>& own = {}) const {
    if (value.IsScalar()) return IsNone(value) ? Pose{} : ReadNamed(value);
    Pose pose;
    if (value.IsList()) {
      // Later items win wherever two of them name the same thing.
      for (const Yaml& item : value.Items()) pose.Merge(Read(item));
      return pose;
    }
    // Read ahead of the other entries wherever it stands in the map, so that they override the
    // base.
    if (const auto base = value.Find("from")) pose = Read(*base);
    for (const auto& [name, setting] : value.Entries()) {
      if (name.Text() != "from" && !own.contains(name.Text())) ReadEntry(name, setting, pose);
    }
    return pose;
  }

 private:
  // The named pose is read at its own size, not at that of whoever names it, because its distances
  // were written for another figure. The depth counts names followed from one pose to the next,
  // which stops a pose that leads back to itself.
  Pose ReadNamed(const Yaml& name) const {
    if (depth_ > kDeepestFrom) name.Fail("this pose starts from itself");
    const Figure::Inherited& pose = Choose(figure_.poses, name, "pose");
    return PoseReader(figure_, pose.size, depth_ + 1).Read(pose.source);
  }

  // Apart from "view" and "order", the form of the setting decides: a map goes to ReadBraces, a
  // number is a turn in degrees, and anything else is a look.
  void ReadEntry(const Yaml& name, const Yaml& setting, Pose& pose) const {
    if (name.Text() == "view") {
      for (const Yaml& view : setting.Items()) {
        pose.views[Choose(figure_.viewSets, view, "view")] = view.Text();
      }
    } else if (name.Text() == "order") {
      for (const auto& [part, place] : setting.Entries()) ReadOrder(part, place, pose);
    } else if (setting.IsMap()) {
      ReadBraces(name, setting, pose);
    } else if (setting.IsNumber()) {
      pose.numbers[{BoneFor(name, pose), kTurn}] = setting.Number();
    } else {
      ReadLook(name, setting, pose);
    }
  }

  // One name may stand for a part, a bone and a limb at once, so a look is read separately from
  // the movement. The keys reach, step, free and bend always mean the limb; turn, move, scale and
  // mirror mean the bone of that name if there is one, and otherwise the end of the limb.
  void ReadBraces(const Yaml& name, const Yaml& setting, Pose& pose) const {
    setting.AllowKeys(
        {"turn", "move", "scale", "mirror", "look", "reach", "on", "step", "free", "bend"});
    if (const auto look = setting.Find("look")) ReadLook(name, *look, pose);
    const auto has = [&setting](const char* key) { return setting.Find(key).has_value(); };
    const bool isBone = figure_.boneNames.contains(name.Text());
    const bool movesBone = has("turn") || has("move") || has("scale") || has("mirror");
    if (std::ranges::any_of(std::array{"reach", "step", "free", "bend"}, has) ||
        (movesBone && !isBone && figure_.limbNames.contains(name.Text()))) {
      const int limb = Choose(figure_.limbNames, name, "limb");
      ReadLimb(limb, setting, pose);
      ReadBone(figure_.limbs[limb].bones.back(), setting, pose);
    } else if (movesBone) {
      ReadBone(Choose(figure_.boneNames, name, "bone"), setting, pose);
    }
  }

  // Turning a limb as a whole sets it free.
  int BoneFor(const Yaml& name, Pose& pose) const {
    const auto limb = figure_.limbNames.find(name.Text());
    if (limb == figure_.limbNames.end() || figure_.boneNames.contains(name.Text())) {
      return Choose(figure_.boneNames, name, "bone");
    }
    pose.reaches[limb->second] = {.say = 1};
    return figure_.limbs[limb->second].bones.front();
  }

  void ReadBone(int bone, const Yaml& setting, Pose& pose) const {
    if (const auto turn = setting.Find("turn")) pose.numbers[{bone, kTurn}] = turn->Number();
    if (const auto move = setting.Find("move")) SetPair(bone, kX, kY, Distance(*move), pose);
    if (const auto scale = setting.Find("scale")) {
      SetPair(bone, kScaleX, kScaleY, ReadScale(*scale) - Point{1, 1}, pose);
    }
    // A mirror set to false is recorded too, so that it can undo the one in a base pose.
    if (setting.Find("mirror")) pose.mirrors[bone] = setting.FlagOr("mirror", false);
  }

  void ReadLimb(int index, const Yaml& setting, Pose& pose) const {
    const Figure::Limb& limb = figure_.limbs[index];
    if (const auto reach = setting.Find("reach")) {
      const auto on = setting.Find("on");
      const int bone = on ? Choose(figure_.boneNames, *on, "bone") : Figure::kRoot;
      // With a weight of 1 the weighted offset is the plain distance from the bone's pivot.
      // Without "on" it is measured from the root.
      pose.reaches[index] = {.say = 1, .pulls = {{bone, {1, Distance(*reach)}}}};
    }
    if (const auto step = setting.Find("step")) {
      SetPair(limb.bones.back(), kStepX, kStepY, Distance(*step), pose);
    }
    // Comes after the reach and so wins over it. The say of 1 without pulls also clears those of a
    // pose beneath.
    if (setting.FlagOr("free", false)) pose.reaches[index] = {.say = 1};
    if (const auto bend = setting.Find("bend")) pose.bendsForward[index] = ReadBend(*bend);
  }

  void ReadLook(const Yaml& name, const Yaml& look, Pose& pose) const {
    const int part = Choose(figure_.partNames, name, "part");
    // The name of a dropped part is still known, so inherited poses that mention it can be read;
    // the look is passed over.
    if (part == platform::Rig::kNone) return;
    if (!IsNone(look)) RequireLook(figure_, figure_.parts[part], look.Text(), look);
    pose.looks[part] = look.Text();
  }

  void ReadOrder(const Yaml& name, const Yaml& place, Pose& pose) const {
    std::string side, other;
    std::istringstream(place.Text()) >> side >> other;
    const auto neighbour = figure_.partNames.find(other);
    if ((side != "after" && side != "before") || neighbour == figure_.partNames.end()) {
      place.Fail("expected 'after PART' or 'before PART', found '" + place.Text() + "'");
    }
    pose.orders[Choose(figure_.partNames, name, "part")] = {neighbour->second, side == "after"};
  }

  Point Distance(const Yaml& value) const { return ReadPoint(value) * size_; }

  static void SetPair(int bone, Pose::Channel x, Pose::Channel y, Point value, Pose& pose) {
    pose.numbers[{bone, x}] = value.x;
    pose.numbers[{bone, y}] = value.y;
  }

  const Figure& figure_;
  double size_;
  int depth_;
};

// Stride, lift and track are distances and grow with the size; contact and roll do not. Feet are
// filed under the end bone of their limb, not under the limb's own index.
Gait ReadGait(const Figure& figure, const Yaml& source, double size) {
  Gait gait{.stride = source.NumberOr("stride", 0) * size,
            .lift = source.NumberOr("lift", 0) * size,
            .roll = source.NumberOr("roll", 0)};
  // A source that leaves contact out keeps the default from Gait.
  gait.contact = source.NumberOr("contact", gait.contact);
  if (gait.contact <= 0 || gait.contact >= 1) source.Fail("contact lies between 0 and 1");
  const auto footOf = [&figure](const Yaml& limb) {
    return figure.limbs[Choose(figure.limbNames, limb, "limb")].bones.back();
  };
  for (const auto& [limb, leaves] : source.EntriesOf("feet")) {
    gait.feet[footOf(limb)] = leaves.Number();
  }
  for (const auto& [limb, shift] : source.EntriesOf("track")) {
    gait.track[footOf(limb)] = shift.Number() * size;
  }
  return gait;
}

}  // namespace

Pose ReadPose(const Figure& figure, const Yaml& value) { return PoseReader(figure, 1).Read(value); }

Cycle ReadCycle(const Figure& figure, const Yaml& name) {
  const auto& [source, size] = Choose(figure.cycles, name, "cycle");
  source.AllowKeys({"frames", "once", "pose", "keys", "waves", "stride", "feet", "track", "contact",
                    "lift", "roll"});
  const PoseReader reader(figure, size);
  Cycle cycle{.frames = source["frames"].Integer(),
              .once = source.FlagOr("once", false),
              .gait = ReadGait(figure, source, size)};
  // Has to be checked before the keys, which divide by the number of frames.
  if (cycle.frames < 1) source.Fail("a cycle has at least one frame");
  if (const auto pose = source.Find("pose")) cycle.pose = reader.Read(*pose);
  for (const auto& [frame, pose] : source.EntriesOf("keys")) {
    if (frame.Number() < 0 || frame.Number() > cycle.frames) frame.Fail("outside the cycle");
    // Frames become phases: key 6 of 24 is stored at 0.25. A key at the very last frame number is
    // allowed and lands on 1.
    cycle.keys[frame.Number() / cycle.frames] = reader.Read(pose);
  }
  for (const Yaml& wave : source.ItemsOf("waves")) {
    // A wave's times and phase stand among the entries of its pose, so the reader is told to pass
    // over them; it would take them for bones otherwise.
    cycle.waves.push_back({reader.Read(wave, {"times", "phase"}), wave.NumberOr("times", 1),
                           wave.NumberOr("phase", 0)});
  }
  return cycle;
}

bool ReadBend(const Yaml& value) {
  static const std::map<std::string, bool> kBends{{"forward", true}, {"back", false}};
  return Choose(kBends, value, "bend");
}

// One drawing is enough, either without a view or in any single view, so a look that exists only
// from the side is accepted. The views and drawings must be in the figure already, which is why
// Finish reads the views before the parts.
void RequireLook(const Figure& figure, const Figure::Part& part, const std::string& look,
                 const Yaml& where) {
  const auto hasIt = [&](const auto& view) {
    return figure.PieceOf(part, look, {{view.second, view.first}}).has_value();
  };
  if (!figure.PieceOf(part, look, {}) && std::ranges::none_of(figure.viewSets, hasIt)) {
    where.Fail("unknown drawing '" + part.drawing + (look == "plain" ? "" : "-" + look) + "'");
  }
}

}  // namespace pack
