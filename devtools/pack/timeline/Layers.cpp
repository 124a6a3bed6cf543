/*
 * Turns the YAML layers of one list into strands. For each layer, Siblings plays the keys into one
 * stance per frame, builds the content, sets it within those stances, limits its frames and
 * detail, and last of all makes its copies. Keys are played on demand and once per layer, because
 * a layer may follow one that comes later in the list. Groups go through ReadLayers again with the
 * same Setting, so they share its clip counter, but names and ids are looked up only within one
 * list.
 */
#include "pack/timeline/Layers.h"

#include "pack/timeline/Contents.h"
#include "pack/timeline/Furniture.h"
#include "platform/timeline/Skeleton.h"

namespace pack {
namespace {

const std::vector<std::string_view> kKinds{"drawing", "clip",   "rig",   "hotspot",
                                           "text",    "marker", "group", "same"};

// Checks the layer's keys as well, since the kind decides what is allowed. A `same` may not give
// keys or starting values, as it shares those of its original.
std::string_view KindOf(const Yaml& layer) {
  std::vector<std::string_view> kinds;
  std::ranges::copy_if(kKinds, std::back_inserter(kinds),
                       [&layer](std::string_view kind) { return layer.Find(kind).has_value(); });
  if (kinds.size() != 1) layer.Fail("a layer is exactly one of: " + Listed(kKinds));

  std::vector<std::string_view> keys{kinds[0], "name",   "id",    "frames",
                                     "window", "copies", "detail"};
  if (kinds[0] == "rig" || kinds[0] == "same") keys.insert(keys.end(), {"only", "except"});
  if (kinds[0] != "same") {
    keys.insert(keys.end(), {"keys", "recolour", kinds[0] == "rig" ? "origin" : "pivot"});
    std::ranges::copy(KeyProperties(kinds[0] == "rig"), std::back_inserter(keys));
  }
  layer.AllowKeys(keys);
  return kinds[0];
}

// A layer whose keys have been played through.
struct Played {
  std::vector<Key> keys;
  std::vector<Stance> stances;  // of its pivot, from frame 1
  Point pivot;                  // in its content's space
  std::shared_ptr<const Acting> acting;
};

// The layers of one list. They may follow each other, so each is played when it is first needed.
class Siblings {
 public:
  // Both arguments are kept by reference and have to outlive this object. Names and ids are looked
  // up alike; where two layers share one, the later layer wins.
  Siblings(const std::vector<Yaml>& layers, Setting& setting)
      : layers_(layers), setting_(setting), played_(layers.size()) {
    for (std::size_t index = 0; index < layers.size(); ++index) {
      for (const char* key : {"name", "id"}) {
        if (const auto id = layers[index].Find(key)) ids_[id->Text()] = index;
      }
    }
  }

  std::vector<Strand> StrandsOf(std::size_t index) {
    const Yaml& layer = layers_[index];
    const bool isSame = KindOf(layer) == "same";
    // A `same` borrows the stances and the acting of its original, while its name and copies are
    // its own.
    const std::size_t original = isSame ? Choose(ids_, layer["same"], "layer id") : index;
    const Played& played = Play(original);
    if (isSame && !played.acting) layer.Fail("only a rig can be drawn again");

    std::vector<Strand> strands = layer.Find("group")
                                      ? ReadLayers(layer.ItemsOf("group"), setting_)
                                      : std::vector{Leaf(layer, layers_[original], played)};
    for (Strand& strand : strands) {
      Place(strand, played);
      // For a `same` the limits of both layers combine: a frame has to be allowed by both, and the
      // details multiply. A window in the second call replaces the one from the first.
      Confine(strand, layers_[original]);
      if (isSame) Confine(strand, layer);
    }
    // Copying comes last, so that a delayed copy also delays the frames on which the strand is
    // present.
    if (const auto copies = layer.Find("copies")) strands = Copied(strands, *copies);
    return strands;
  }

 private:
  const Played& Play(std::size_t index) {
    const Yaml& layer = layers_[index];
    // Playing a layer may come back here for its leader. If A follows B and B follows A, A is met
    // again while it is under way and has no result, which fails instead of recursing for ever.
    // The returned reference stays good because played_ is never resized.
    if (!played_[index]) {
      if (!underWay_.insert(index).second) layer.Fail("this layer follows itself");
      played_[index] = PlayKeys(layer, KindOf(layer) == "rig");
    }
    return *played_[index];
  }

  Played PlayKeys(const Yaml& layer, bool isRig) {
    Played played{ReadKeys(layer, setting_.FrameCount(), isRig)};
    const auto drawing = layer.Find("drawing");
    const Point pivot =
        PointOr(layer, "pivot", drawing ? setting_.Find(*drawing).Pivot() : Point{});
    // Movement starts at the pivot unless a marker gives the point. A clip with pivot (50, 80) and
    // no `at` is moved by (50, 80) while Place takes the same amount off, so it stays where it was
    // drawn but turns about that point.
    const Motion motion(layer, played.keys, setting_.FrameCount(), PointOr(layer, "marker", pivot),
                        [this](const Yaml& leader) { return CarrierOf(leader); });
    for (int frame = 1; frame <= setting_.FrameCount(); ++frame) {
      Stance& stance = played.stances.emplace_back(motion.OnGround(frame));
      // y grows downwards, so height is subtracted. A rig's stances stay on the ground, and its
      // acting is given the motion instead.
      if (!isRig) stance.matrix.ty -= motion.Lift(frame);
    }
    if (isRig) {
      const Figure& figure = setting_.compiler.FigureNamed(layer["rig"]);
      played.acting =
          std::make_shared<Acting>(figure, played.keys, motion, setting_.rests,
                                   [this](const Yaml& prop) { return setting_.Find(prop); });
      // Without an `origin` the pivot stays at (0, 0) of the figure's space.
      if (const auto origin = layer.Find("origin")) {
        played.pivot = figure.Pivot(Choose(figure.boneNames, *origin, "bone"));
      }
    } else if (!drawing) {  // a drawing's pictures have their pivots at the origin already
      played.pivot = pivot;
    }
    return played;
  }

  // "layer" or "layer.bone".
  Carrier CarrierOf(const Yaml& leader) {
    const std::string& text = leader.Text();
    const std::size_t dot = text.find('.');
    const auto id = ids_.find(text.substr(0, dot));
    if (id == ids_.end()) leader.Fail("no layer beside this one has the id of '" + text + "'");
    // The leader is played to the end first, so its stances are complete before the carrier is
    // asked for a frame. The carrier holds them by reference and may be used only while these
    // Siblings live. Frames count from 1, hence the - 1 below.
    const Played& played = Play(id->second);
    if (dot == std::string::npos) {
      return [&played](int frame) { return played.stances[frame - 1].matrix; };
    }
    if (!played.acting || !played.acting->Who().boneNames.contains(text.substr(dot + 1))) {
      leader.Fail("unknown bone '" + text + "'");
    }
    const Figure& figure = played.acting->Who();
    // The product works from right to left: from the bone's pivot through the pose into the
    // figure, then past the figure's origin into its stance. A follower at position (0, 0)
    // therefore sits on the bone's pivot.
    return [&played, &figure, bone = figure.boneNames.at(text.substr(dot + 1))](int frame) {
      return played.stances[frame - 1].matrix * Matrix::Translation(played.pivot * -1) *
             platform::Skeleton(figure.frame, played.acting->Bones(frame)).Of(bone) *
             Matrix::Translation(figure.Pivot(bone));
    };
  }

  Strand Leaf(const Yaml& layer, const Yaml& original, const Played& played) {
    // Starts with neutral stances, one per frame, which Place then sets within the played ones.
    Strand strand{.name = layer.TextOr("name", ""),
                  .stances = std::vector<Stance>(setting_.FrameCount())};
    if (played.acting || layer.Find("drawing")) {
      strand.make = played.acting ? FigureContent(layer, original, played.acting, setting_)
                                  : DrawingContent(layer, played.keys, setting_);
      if (!strand.name.empty()) strand.make = InClip(strand.make, layer, setting_);
    } else {
      strand.make = OtherContent(layer);
    }
    return strand;
  }

  Strand::Make OtherContent(const Yaml& layer) {
    const auto fixed = [](platform::Layer::Content content) {
      return [content](double, Strand&) { return content; };
    };
    if (const auto shape = layer.Find("hotspot")) return fixed(ReadHotSpot(*shape));
    if (const auto text = layer.Find("text")) return fixed(ReadTextBlock(*text));
    // The number is taken when the layer is read, so a symbol called door names its markers and
    // clips door.1, door.2 and so on, groups included. Hot spots and text have returned by now and
    // use up no number.
    const std::string name = setting_.symbolName + "." + std::to_string(++setting_.clipCount);
    if (layer.Find("marker")) return fixed(std::make_shared<const platform::Symbol>(name));
    // Runs only once the magnification is known. The Setting is held by reference and must still
    // exist then.
    return [name, clip = layer["clip"], &setting = setting_](double magnification, Strand&) {
      return setting.compiler.Placed(clip, name, setting.drawings, magnification);
    };
  }

  static void Place(Strand& strand, const Played& played) {
    for (std::size_t index = 0; index < strand.stances.size(); ++index) {
      Stance outer = played.stances[index];
      outer.matrix = outer.matrix * Matrix::Translation(played.pivot * -1);
      strand.stances[index] = strand.stances[index].Within(outer);
    }
  }

  void Confine(Strand& strand, const Yaml& layer) const {
    std::vector<FrameRange> ranges;
    for (const Yaml& range : layer.ItemsOf("frames")) {
      ranges.push_back(ReadRange(range, setting_.FrameCount()));
    }
    // Without `frames` nothing is limited. Otherwise presence can only be taken away: a frame that
    // was absent stays absent.
    for (int frame = 1; frame <= setting_.FrameCount() && !ranges.empty(); ++frame) {
      const auto holdsFrame = [frame](const FrameRange& range) { return range.Contains(frame); };
      strand.stances[frame - 1].present &= std::ranges::any_of(ranges, holdsFrame);
    }
    strand.detail *= layer.NumberOr("detail", 1);
    if (const auto window = layer.Find("window")) strand.window = ReadWindow(*window);
  }

  const std::vector<Yaml>& layers_;
  Setting& setting_;
  std::vector<std::optional<Played>> played_;
  std::map<std::string, std::size_t> ids_;
  std::set<std::size_t> underWay_;
};

}  // namespace

std::vector<Strand> ReadLayers(const std::vector<Yaml>& layers, Setting& setting) {
  Siblings siblings(layers, setting);
  std::vector<Strand> strands;
  for (std::size_t index = 0; index < layers.size(); ++index) {
    std::ranges::move(siblings.StrandsOf(index), std::back_inserter(strands));
  }
  return strands;
}

}  // namespace pack
