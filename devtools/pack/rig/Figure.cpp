/*
 * Builds a finished figure from a rig and the rigs that it extends. ReadFigure collects the
 * lineage and hands it, eldest first, to a reader that at first only gathers sources: bones, limbs
 * and parts keep one body per rig that mentions them, so that a younger rig can change a single
 * key and inherit the others. Finish then turns these accounts into numbered bones, limbs and
 * parts and fills in the rest pose. No part gets its index before the last rig is in, since that
 * rig can still drop parts or move them.
 */
#include "pack/rig/Figure.h"

#include <algorithm>

#include "pack/rig/PoseReader.h"

namespace pack {
namespace {

constexpr double kSoftness = 12;
constexpr std::size_t kLongestLineage = 16;

// One bone, limb or part as a rig and its ancestors describe it, the eldest first.
struct Accounts {
  Yaml name;
  std::vector<Yaml> bodies;

  // The youngest body that has the key decides. With an elder {tip, swing: 10} and a younger
  // {swing: 20}, swing is 20 and the tip still comes from the elder.
  std::optional<Yaml> Find(std::string_view key) const {
    for (auto body = bodies.rbegin(); body != bodies.rend(); ++body) {
      if (auto value = body->Find(key)) return value;
    }
    return std::nullopt;
  }
  // When no rig has the key, the youngest body is asked, so a missing key is treated as Yaml
  // treats it there.
  Yaml operator[](std::string_view key) const {
    const auto value = Find(key);
    return value ? *value : bodies.back()[key];
  }
};

using AccountList = std::vector<Accounts>;

AccountList::iterator Named(AccountList& list, const Yaml& name) {
  return std::ranges::find(list, name.Text(), [](const Accounts& one) { return one.name.Text(); });
}

AccountList::iterator RequirePart(AccountList& parts, const Yaml& name) {
  const auto part = Named(parts, name);
  if (part == parts.end()) name.Fail("unknown part '" + name.Text() + "'");
  return part;
}

// The first mention fixes the place in the list; later rigs only add a body to it. For limbs and
// parts this place also decides their index.
void Note(AccountList& list, const Yaml& name, const Yaml& body) {
  const auto known = Named(list, name);
  (known == list.end() ? list.emplace_back(Accounts{name}) : *known).bodies.push_back(body);
}

class FigureReader {
 public:
  explicit FigureReader(Portfolio& portfolio) : portfolio_(portfolio) {}

  // Has to be called for the eldest rig first, as whatever comes later overrides what is there.
  void Inherit(const Yaml& rig) {
    rig.AllowKeys({"extends", "drawings", "size", "recolour", "dye", "views", "bones", "limbs",
                   "parts", "without", "life", "poses", "cycles"});
    const SvgFiles own = portfolio_.Open(rig.ItemsOf("drawings"));
    figure_.drawings.insert(figure_.drawings.begin(), own.begin(), own.end());
    ReadPalette(rig, "recolour", figure_.recolour);
    ReadPalette(rig, "dye", figure_.dye);
    for (const auto& [name, body] : rig.EntriesOf("views"))
      views_.insert_or_assign(name.Text(), body);
    for (const auto& [name, body] : rig.EntriesOf("bones")) Note(bones_, name, body);
    for (const auto& [name, body] : rig.EntriesOf("limbs")) Note(limbs_, name, body);
    // Dropping comes before the rig's own parts, so a rig can drop a part and describe it afresh
    // without the inherited bodies. ReadPart then replaces the kNone noted here by a real index.
    for (const Yaml& name : rig.ItemsOf("without")) {
      parts_.erase(RequirePart(parts_, name));
      figure_.partNames[name.Text()] = platform::Rig::kNone;  // inherited poses may still name it
    }
    for (const Yaml& item : rig.ItemsOf("parts")) {
      for (const auto& [name, body] : item.Entries()) NotePart(name, body);
    }
    if (const auto life = rig.Find("life")) NoteLife(*life);
    InheritActing(rig, "poses", figure_.poses);
    InheritActing(rig, "cycles", figure_.cycles);
  }

  // Views come first because parts are checked against them, bones before the limbs, parts and
  // sways that name them, and parts before the blink, which needs their indices. The figure is
  // moved out, so the reader is spent afterwards.
  Figure Finish() && {
    ReadViews();
    ReadBones();
    for (const Accounts& limb : limbs_) ReadLimb(limb);
    for (const Accounts& part : parts_) ReadPart(part);
    for (const Accounts& sway : sways_) ReadSway(sway.name, sway.bodies.back());
    if (blink_) ReadBlink(*blink_);
    return std::move(figure_);
  }

 private:
  // With "before", the part leaves its place and goes in front of the neighbour: c before a turns
  // a, b, c into c, a, b. It is taken out before the neighbour is looked up, because erasing
  // shifts the places behind it; a part put before itself therefore fails as unknown.
  void NotePart(const Yaml& name, const Yaml& body) {
    Note(parts_, name, body);
    if (const auto neighbour = body.Find("before")) {
      const auto part = Named(parts_, name);
      const Accounts moved = std::move(*part);
      parts_.erase(part);
      parts_.insert(RequirePart(parts_, *neighbour), moved);
    }
  }

  void NoteLife(const Yaml& life) {
    life.AllowKeys({"sway", "blink"});
    for (const auto& [name, body] : life.EntriesOf("sway")) Note(sways_, name, body);
    if (const auto blink = life.Find("blink")) blink_ = blink;
  }

  // Sizes multiply down the lineage. A pose written for the eldest rig has size 0.5 after a child
  // of size 0.5 and 0.75 after a grandchild of size 1.5. The rig's own entries are added after the
  // scaling, so they start at 1, even where they replace an inherited one.
  static void InheritActing(const Yaml& rig, std::string_view key,
                            std::map<std::string, Figure::Inherited>& table) {
    for (auto& entry : table) entry.second.size *= rig.NumberOr("size", 1);
    for (const auto& [name, body] : rig.EntriesOf(key)) {
      table.insert_or_assign(name.Text(), Figure::Inherited{body});
    }
  }

  void ReadViews() {
    for (int set = 0; const auto& [name, views] : views_) {
      for (const Yaml& view : views.Items()) {
        if (!figure_.viewSets.emplace(view.Text(), set).second)
          view.Fail("this view is in two sets");
        // This keeps the view that is already there, so the first one listed in a set is the one
        // at rest.
        figure_.rest.views.emplace(set, view.Text());
      }
      ++set;
    }
  }

  // Ground and root take the first two places, matching kGround and kRoot. From here on
  // frame.bones and bones grow together, and one index serves both.
  void ReadBones() {
    figure_.boneNames = {{"ground", Figure::kGround}, {"root", Figure::kRoot}};
    figure_.frame.bones.resize(figure_.boneNames.size());
    figure_.bones.resize(figure_.boneNames.size());
    for (const Accounts& bone : bones_) ReadBone(bone, 0);
  }

  // Parents first, wherever they stand in the source.
  int ReadBone(const Accounts& bone, std::size_t depth) {
    if (figure_.boneNames.contains(bone.name.Text())) return BoneNamed(bone.name);
    // Without a loop, a line of parents is never longer than the list of bones, so a greater depth
    // means that it has come round again.
    if (depth > bones_.size()) bone.name.Fail("this bone hangs on itself");
    bone.bodies.back().AllowKeys({"parent", "at", "tip", "swing", "hang"});
    int parent = Figure::kRoot;
    if (const auto name = bone.Find("parent")) {
      const auto source = Named(bones_, *name);
      parent = source == bones_.end() ? BoneNamed(*name) : ReadBone(*source, depth + 1);
    }
    const Point pivot = ReadPoint(bone["at"]);
    // A bone without a tip of its own ends where the first of its children to be read begins. An
    // explicit tip is already set by then, because the parent was read before.
    if (!figure_.bones[parent].tip) figure_.bones[parent].tip = pivot;
    figure_.frame.bones.push_back({parent, pivot});
    Figure::Bone& added = figure_.bones.emplace_back();
    if (const auto tip = bone.Find("tip")) added.tip = ReadPoint(*tip);
    if (const auto swing = bone.Find("swing")) added.swing = swing->Number();
    if (const auto hang = bone.Find("hang")) added.hang = hang->Number();
    return figure_.boneNames[bone.name.Text()] = int(figure_.bones.size()) - 1;
  }

  int BoneNamed(const Yaml& name) const { return Choose(figure_.boneNames, name, "bone"); }

  // The bones must follow one another directly from parent to child; a chain that skips a bone is
  // refused.
  std::vector<int> ReadChain(const Yaml& names) const {
    std::vector<int> chain;
    for (const Yaml& name : names.Items()) {
      if (!chain.empty() && figure_.frame.bones[BoneNamed(name)].parent != chain.back()) {
        name.Fail("in a chain, '" + name.Text() + "' has to be a child of the bone before it");
      }
      chain.push_back(BoneNamed(name));
    }
    if (chain.empty()) names.Fail("a bone is needed here");
    return chain;
  }

  void ReadLimb(const Accounts& source) {
    source.bodies.back().AllowKeys({"bones", "bend", "planted"});
    const std::vector<int> chain = ReadChain(source["bones"]);
    if (chain.size() != 3) source["bones"].Fail("a limb has three bones");
    const auto planted = source.Find("planted");
    const int limb = figure_.limbNames[source.name.Text()] = int(figure_.limbs.size());
    figure_.limbs.push_back({{chain[0], chain[1], chain[2]}, planted && planted->Flag()});
    figure_.rest.bendsForward[limb] = ReadBend(source["bend"]);
    Pose::Reach& reach = figure_.rest.reaches[limb] = {.say = 1};
    // A planted limb's end is pulled with full weight to the place where it was drawn, measured
    // from the root. The bones between can then move while the foot stays. Other limbs start with
    // no pulls, that is, free.
    if (figure_.limbs[limb].isPlanted) reach.pulls[Figure::kRoot] = {1, figure_.Pivot(chain[2])};
  }

  void ReadPart(const Accounts& source) {
    source.bodies.back().AllowKeys({"bone", "drawing", "views", "softness", "hidden", "before"});
    const int index = figure_.partNames[source.name.Text()] = int(figure_.parts.size());
    Figure::Part& part = figure_.parts.emplace_back(source.name.Text());
    part.drawing = source.Find("drawing").value_or(source.name).Text();
    part.bones = ReadChain(source["bone"]);
    const auto softness = source.Find("softness");
    part.softness = softness ? std::max(1.0, softness->Number()) : kSoftness;
    if (const auto views = source.Find("views")) {
      for (const Yaml& view : views->Items()) {
        Choose(figure_.viewSets, view, "view");
        part.views.insert(view.Text());
      }
    }
    // A hidden part may lack a plain drawing, as it rests with the look "none". For the others the
    // drawing is checked, unless the figure has no drawings at all.
    if (const auto hidden = source.Find("hidden"); hidden && hidden->Flag()) {
      figure_.rest.looks[index] = "none";
    } else if (!figure_.drawings.empty()) {
      RequireLook(figure_, part, "plain", source.name);
    }
  }

  // Unlike a bone or a part, a sway is taken whole from the youngest rig that describes it; keys
  // left out there get their defaults rather than inherited values.
  void ReadSway(const Yaml& name, const Yaml& body) {
    body.AllowKeys({"turn", "move", "scale", "seconds", "phase"});
    const Point move = PointOr(body, "move", {});
    const Point scale = body.Find("scale") ? ReadScale(body["scale"]) : Point{1, 1};
    if (body["seconds"].Number() <= 0) body.Fail("a sway has to take some time");
    figure_.frame.sways.push_back(
        {BoneNamed(name),
         platform::BonePose(body.NumberOr("turn", 0), move.x, move.y, scale.x, scale.y),
         body["seconds"].Number(), body.NumberOr("phase", 0)});
  }

  void ReadBlink(const Yaml& blink) {
    for (const auto& [name, look] : blink.Entries()) {
      // This key stands among the part names but lists exceptions, which are copied to all the
      // parts that blink.
      if (name.Text() == "except") continue;
      const int index = Choose(figure_.partNames, name, "part");
      // A part that a younger rig dropped may still stand in an inherited blink.
      if (index == platform::Rig::kNone) continue;
      Figure::Part& part = figure_.parts[index];
      part.blink = look.Text();
      for (const Yaml& other : blink.ItemsOf("except")) part.unblinking.insert(other.Text());
    }
  }

  Portfolio& portfolio_;
  Figure figure_;
  std::map<std::string, Yaml> views_;
  AccountList bones_, limbs_, parts_, sways_;
  std::optional<Yaml> blink_;
};

}  // namespace

// Climbs from parent to parent until it meets the ancestor or runs out of bones. A bone counts as
// hanging on itself.
bool Figure::HangsOn(int bone, int ancestor) const {
  while (bone != platform::Rig::kNone && bone != ancestor) bone = frame.bones[bone].parent;
  return bone == ancestor;
}

// For the drawing "arm", the look "fist" and the view "side" this tries "arm-side-fist" and then
// "arm-fist"; a plain look tries "arm-side" and then "arm". Views are tried by the number of their
// set and the first hit wins; two views never join in one id.
std::optional<Piece> Figure::PieceOf(const Part& part, const std::string& look,
                                     const std::map<int, std::string>& views) const {
  const std::string ending = look == "plain" ? "" : "-" + look;
  for (const auto& [set, view] : views) {
    const std::string inView = part.drawing + "-" + view;
    if (auto piece = FindIn(drawings, inView + ending)) return piece;
  }
  return FindIn(drawings, part.drawing + ending);
}

Figure ReadFigure(const Yaml& name, const std::map<std::string, Yaml>& rigs, Portfolio& portfolio) {
  std::vector lineage{Choose(rigs, name, "rig")};
  while (const auto parent = lineage.back().Find("extends")) {
    // Rigs that extend each other in a circle would go on for ever. Seventeen rigs, the first
    // included, still pass; an eighteenth fails.
    if (lineage.size() > kLongestLineage) parent->Fail("this rig extends itself");
    lineage.push_back(Choose(rigs, *parent, "rig"));
  }
  FigureReader reader(portfolio);
  std::for_each(lineage.rbegin(), lineage.rend(), [&](const Yaml& rig) { reader.Inherit(rig); });
  return std::move(reader).Finish();
}

}  // namespace pack
