/*
 * Multiplies strands into copies and turns finished strands into the platform's layers. Copied
 * sets the stances of each strand within those of a copy, shifted by its delay. ToLayer then picks
 * a magnification from the final stances, has the content made, and writes a placement wherever
 * something changes. Copies have to be made before that, since their scale counts towards the
 * magnification.
 */
#include "pack/timeline/Strand.h"

#include <array>

namespace pack {
namespace {

// Few steps, so that layers at similar scales share their pictures.
constexpr std::array kMagnifications{0.25, 0.5, 1.0, 1.5, 2.0, 3.0, 4.0};
constexpr double kUnnoticedEnlargement = 1.2;

struct Copy {
  Stance stance;
  double delay = 0;
};

// `times` over, for a step that is repeated.
Copy ReadCopy(const Yaml& source, int times) {
  source.AllowKeys({"at", "turn", "scale", "alpha", "tint", "delay", "count"});
  const Point scale = source.Find("scale") ? ReadScale(source["scale"]) : Point{1, 1};
  return {{Matrix::Compose(PointOr(source, "at", {}) * times, std::pow(scale.x, times),
                           std::pow(scale.y, times), source.NumberOr("turn", 0) * times),
           std::pow(source.NumberOr("alpha", 1), times),
           source.Find("tint") ? Tint::Of(ReadColour(source["tint"])) : Tint{}},
          source.NumberOr("delay", 0) * times};
}

std::vector<Copy> ReadCopies(const Yaml& source) {
  std::vector<Copy> copies;
  for (const Yaml& item : source.Items()) {
    const auto count = item.Find("count");
    if (!count) copies.push_back(ReadCopy(item, 1));
    for (int times = 0; count && times < count->Integer(); ++times) {
      copies.push_back(ReadCopy(item, times));
    }
  }
  return copies;
}

double MagnificationOf(const Strand& strand, double outer) {
  double largest = 0;
  for (const Stance& stance : strand.stances) {
    if (!stance.present) continue;
    largest = std::max(largest, std::sqrt(std::abs(stance.matrix.Determinant())));
  }
  // A size of 1.15 at detail 1 becomes 0.96 and takes step 1.0, while 1.3 becomes 1.08 and takes
  // 1.5. The search stops short of the final step, so anything larger gets 4.0.
  const double wanted = std::max(1.0, largest * outer) * strand.detail / kUnnoticedEnlargement;
  return *std::lower_bound(kMagnifications.begin(), kMagnifications.end() - 1, wanted);
}

platform::Placement ToPlacement(const Stance& stance) {
  if (!stance.present) return {.present = false};
  const auto [position, scale, turn] = Decompose(stance.matrix);
  return platform::Placement(1, true, position.x, position.y, scale.x, scale.y, turn, stance.alpha,
                             stance.tint.Packed(), stance.look);
}

}  // namespace

int Strand::SourceFrame(int frame) const {
  const int count = int(stances.size());
  // The remainder of a negative number is negative in C++, hence the second one. With 10 frames
  // and a delay of 3, frame 1 shows frame 8. There must be at least one stance.
  return ((frame - 1 - delay) % count + count) % count + 1;
}

std::vector<Strand> Copied(const std::vector<Strand>& strands, const Yaml& copies) {
  std::vector<Strand> all;
  for (const Copy& copy : ReadCopies(copies)) {
    for (const Strand& strand : strands) {
      Strand& shifted = all.emplace_back(strand);
      // SourceFrame must see the copy's delay alone here, as the strand's stances already contain
      // its own; the sum is stored after the loop.
      shifted.delay = int(std::lround(copy.delay));
      for (int frame = 1; frame <= std::ssize(strand.stances); ++frame) {
        shifted.stances[frame - 1] =
            strand.stances[shifted.SourceFrame(frame) - 1].Within(copy.stance);
      }
      shifted.delay += strand.delay;
    }
  }
  return all;
}

platform::Layer ToLayer(Strand strand, double magnification) {
  // Making the content may change this copy of the strand, so its stances are read only
  // afterwards.
  platform::Layer layer{strand.name, strand.make(MagnificationOf(strand, magnification), strand),
                        strand.window};
  for (int frame = 1; const Stance& stance : strand.stances) {
    platform::Placement placement = ToPlacement(stance);
    // Taking over the previous frame number leaves only real differences to compare. A layer that
    // rests on frames 1 to 10 and moves on 11 gets placements for 1 and 11.
    if (frame > 1) placement.frame = layer.placements.back().frame;
    if (frame == 1 || placement != layer.placements.back()) {
      layer.placements.emplace_back(placement).frame = frame;
    }
    ++frame;
  }
  return layer;
}

}  // namespace pack
