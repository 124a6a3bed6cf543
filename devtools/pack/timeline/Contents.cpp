/*
 * Makes what a layer shows: pictures, a figure's performance, or either of them wrapped in a clip.
 * Each maker reads what it can from the YAML and returns a function, which runs once the
 * magnification is known. That function sets `look` on the strand's stances, an index into the
 * pictures or poses that it returns. The functions hold references to the compiler's gallery,
 * figures or the compiler itself, so they must not outlive it.
 */
#include "pack/timeline/Contents.h"

#include <numeric>

namespace pack {
namespace {

constexpr int kFlipFrames = 3;

Track<Piece> ReadPieces(const Yaml& layer, const std::vector<Key>& keys, const Setting& setting) {
  // The layer has to name a drawing, which holds until a key changes it.
  Track<Piece> track(setting.Find(layer["drawing"]));
  for (const Key& key : keys) {
    if (const auto drawing = key.body.Find("drawing")) {
      track.Set(key.range.first, setting.Find(*drawing));
    }
    std::vector<Piece> pages;
    for (const Yaml& page : key.body.ItemsOf("flip")) pages.push_back(setting.Find(page));
    if (pages.empty()) continue;
    const int every = std::max(1, int(key.body.NumberOr("every", kFlipFrames)));
    const auto during = [pages, every, first = key.range.first](int frame) {
      // With two pages, a start on frame 10 and 3 frames each, 10-12 show the first page, 13-15
      // the second and 16 the first again.
      return pages[(frame - first) / every % pages.size()];
    };
    // A flip on a single frame goes on to the end of the timeline.
    const int last = key.range.Steps() == 0 ? setting.FrameCount() : key.range.last;
    track.Run({key.range.first, last}, during, during(last));
  }
  return track;
}

// Without `only` all bones start out shown, with it none. `except` is applied second, so it can
// take a hand away from an arm that `only` has named.
std::vector<bool> ShownBones(const Yaml& layer, const Figure& figure) {
  std::vector<bool> shown(figure.bones.size(), !layer.Find("only"));
  for (const auto& [key, isShown] : {std::pair{"only", true}, {"except", false}}) {
    for (const Yaml& name : layer.ItemsOf(key)) {
      const int top = Choose(figure.boneNames, name, "bone");
      for (int bone = 0; bone < std::ssize(shown); ++bone) {
        if (figure.HangsOn(bone, top)) shown[bone] = isShown;
      }
    }
  }
  return shown;
}

// The same for all the layers of one rig, so that they breathe and blink as one figure.
double LifeOffset(const std::string& name) {
  const auto stir = [](unsigned sum, unsigned char letter) { return sum * 31 + letter; };
  // The unsigned sum may wrap without harm, and the result lies between 0 and 16.9. For "ab" it is
  // 97 * 31 + 98 = 3105, which leaves 45 and gives 4.5.
  return std::accumulate(name.begin(), name.end(), 0U, stir) % 170 / 10.0;
}

}  // namespace

Strand::Make DrawingContent(const Yaml& layer, const std::vector<Key>& keys,
                            const Setting& setting) {
  Palette palette;
  ReadPalette(layer, "recolour", palette);
  return [=, track = ReadPieces(layer, keys, setting), &gallery = setting.compiler.Pictures()](
             double magnification, Strand& strand) {
    platform::Artwork artwork;
    std::vector<Piece> pieces;
    for (int frame = 1; Stance & stance : strand.stances) {
      const Piece piece = track.At(strand.SourceFrame(frame++));
      // For a piece not met before, this is the size of the list, which is just the index that it
      // gets below.
      stance.look = int(std::ranges::find(pieces, piece) - pieces.begin());
      if (stance.look < std::ssize(pieces)) continue;
      pieces.push_back(piece);
      Rect& bounds =
          artwork.pictures.emplace_back(gallery.Get(piece, palette, magnification)).bounds;
      // Moves the bounds so that the pivot becomes the origin; a `pivot` on the layer replaces the
      // piece's own.
      bounds = Matrix::Translation(PointOr(layer, "pivot", piece.Pivot()) * -1).Apply(bounds);
    }
    return artwork;
  };
}

Strand::Make FigureContent(const Yaml& layer, const Yaml& original,
                           std::shared_ptr<const Acting> acting, const Setting& setting) {
  const Figure& figure = acting->Who();
  Palette palette = figure.recolour;
  // Read over the figure's own colours, so the layer's choice wins where both replace the same
  // one.
  ReadPalette(original, "recolour", palette);
  return [=, &figure, bones = ShownBones(layer, figure), &compiler = setting.compiler](
             double magnification, Strand& strand) {
    Wardrobe& wardrobe = compiler.WardrobeOf(figure, palette, magnification, acting->IsDyed());
    auto performance = std::make_shared<platform::Performance>(wardrobe.Rig());
    performance->lifeOffset = LifeOffset(original["rig"].Text()) + strand.delay;
    std::vector<platform::RigPose>& poses = performance->poses;
    for (int frame = 0; Stance & stance : strand.stances) {
      ++frame;
      if (!stance.present) continue;
      platform::RigPose pose = acting->Strike(strand.SourceFrame(frame), wardrobe, bones);
      // Compared with the latest pose only: a held pose is stored once, but one that returns after
      // another is stored again.
      if (poses.empty() || pose != poses.back()) poses.push_back(std::move(pose));
      stance.look = int(poses.size()) - 1;
    }
    return performance;
  };
}

Strand::Make InClip(Strand::Make inner, const Yaml& layer, const Setting& setting) {
  return [inner, layer, owner = setting.symbolName](double magnification, Strand& strand) {
    auto clip = std::make_shared<platform::Symbol>(owner + "." + strand.name);
    clip->layers.push_back({.content = inner(magnification, strand), .placements = {{}}});
    // The clip has a single placement and can show only the first look, so any other index means
    // that the content changes. The check has to follow the call of `inner`, which sets the looks.
    if (std::ranges::any_of(strand.stances, &Stance::look)) {
      layer.Fail("a named drawing or rig cannot change; name a clip that holds it, or use an id");
    }
    return clip;
  };
}

}  // namespace pack
