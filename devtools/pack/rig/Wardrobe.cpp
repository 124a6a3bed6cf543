/*
 * Turns a pose into a list of look numbers, adding a look to the shared rig the first time a pose
 * needs it. Looks sorts the parts back to front, has LookOf choose a drawing for each and Wear
 * register it, then slips in the props that Hold registers. Three maps remember earlier answers.
 * Looks are only ever appended here, so numbers handed out for earlier poses stay valid.
 */
#include "pack/rig/Wardrobe.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace pack {
namespace {

constexpr int kNone = platform::Rig::kNone;
constexpr double kFinestCell = 3.5;
constexpr double kCoarsestCell = 8;

// Parts start in the figure's own order, then each entry moves one part next to its neighbour.
// With parts 0 1 2 3, putting 0 after 2 leaves 1 2 3 and then gives 1 2 0 3.
std::vector<int> DrawingOrder(const Figure& figure, const Pose& pose) {
  std::vector<int> parts(figure.parts.size());
  std::iota(parts.begin(), parts.end(), 0);
  for (const auto& [part, order] : pose.orders) {
    // A part that is its own neighbour would be erased before the search for it, and the insertion
    // could then land beyond the end.
    if (part == kNone || order.neighbour == kNone || part == order.neighbour) continue;
    std::erase(parts, part);
    parts.insert(std::ranges::find(parts, order.neighbour) + order.isAfter, part);
  }
  return parts;
}

// How far along the line its nearest point lies. The line runs on past both ends.
double Along(const std::vector<Point>& line, Point point) {
  constexpr double kEndless = std::numeric_limits<double>::infinity();
  double nearest = kEndless, along = 0, start = 0;
  for (std::size_t index = 0; index + 1 < line.size(); ++index) {
    const Point segment = line[index + 1] - line[index];
    // Two joints on the same spot would otherwise divide by zero.
    const double length = std::max(segment.Length(), 0.01);
    const Point offset = point - line[index];
    // Inner ends stop at the joint, while the outer two are open. For the line (0,0) (10,0)
    // (10,10) and the point (12,5), the first segment gives reach 10 at distance 5.4 and the
    // second reach 5 at distance 2, so the result is 10 + 5 = 15.
    const double reach =
        std::clamp((offset.x * segment.x + offset.y * segment.y) / length,
                   index == 0 ? -kEndless : 0, index + 2 == line.size() ? kEndless : length);
    const double distance = (offset - segment * (reach / length)).Length();
    if (distance < nearest) std::tie(nearest, along) = std::pair(distance, start + reach);
    start += length;
  }
  return along;
}

}  // namespace

Wardrobe::Wardrobe(const Figure& figure, Gallery& gallery, Palette palette, double magnification,
                   bool isDyed)
    : figure_(figure),
      gallery_(gallery),
      palette_(std::move(palette)),
      magnification_(magnification),
      isDyed_(isDyed),
      rig_(std::make_shared<platform::Rig>(figure.frame)) {}

std::vector<std::uint16_t> Wardrobe::Looks(const Pose& pose, const Props& props,
                                           const std::vector<bool>& bones) {
  std::vector<std::uint16_t> looks;
  for (const int part : DrawingOrder(figure_, pose)) {
    const int look = bones[figure_.parts[part].bones.front()] ? LookOf(part, pose) : kNone;
    if (look != kNone) looks.push_back(look);
  }
  for (const auto& [bone, piece] : props) {
    if (!bones[bone]) continue;
    const int prop = Hold(piece, bone);
    // The prop goes just before the first look whose last bone is the one that holds it, and so is
    // drawn behind it. Without such a look it goes in front of everything.
    const auto hand =
        std::ranges::find(looks, bone, [this](int look) { return rig_->looks[look].bones.back(); });
    looks.insert(hand, prop);
  }
  return looks;
}

// A view that lacks the look shows its plain drawing, or nothing: a head from behind has no eyes.
int Wardrobe::LookOf(int index, const Pose& pose) {
  const auto named = pose.looks.find(index);
  const std::string look = named == pose.looks.end() ? "plain" : named->second;
  // Stored as kNone at once, so that the early returns below are remembered too.
  const auto [chosen, isNew] = chosen_.try_emplace({index, look, pose.views}, kNone);
  if (!isNew) return chosen->second;

  const Figure::Part& part = figure_.parts[index];
  const auto isOn = [&part](const auto& view) { return part.views.contains(view.second); };
  if (look == "none" || (!part.views.empty() && std::ranges::none_of(pose.views, isOn))) {
    return kNone;
  }
  auto piece = figure_.PieceOf(part, look, pose.views);
  if (!piece) piece = figure_.PieceOf(part, "plain", pose.views);
  if (!piece) return kNone;
  const bool blinks = !part.blink.empty() && part.blink != look && !part.unblinking.contains(look);
  return chosen->second = Wear(
             *piece, part, blinks ? figure_.PieceOf(part, part.blink, pose.views) : std::nullopt);
}

int Wardrobe::Wear(const Piece& piece, const Figure::Part& part,
                   const std::optional<Piece>& blink) {
  // The part is in the key because the same drawing on other bones is another look. The nested
  // call for the blink may add to this map, which leaves the iterator valid.
  const auto [worn, isNew] =
      worn_.try_emplace({piece.element, &part, blink.value_or(Piece{}).element});
  if (!isNew) return worn->second;
  platform::Rig::Look look{.picture = gallery_.Get(piece, palette_, magnification_, Family()),
                           .bones = part.bones,
                           .blink = blink ? Wear(*blink, part, std::nullopt) : kNone};
  if (isDyed_) {
    Palette dyed = figure_.dye;
    dyed.insert(palette_.begin(), palette_.end());
    look.dyed = gallery_.Get(piece, dyed, magnification_, Family());
  }
  if (part.bones.size() > 1) look.skin = SkinOf(part, look.picture.bounds);
  rig_->looks.push_back(std::move(look));
  return worn->second = int(rig_->looks.size()) - 1;
}

int Wardrobe::Hold(const Piece& piece, int bone) {
  // The size before the push is the number that the new look will have.
  const auto [held, isNew] = held_.try_emplace({piece.element, bone}, rig_->looks.size());
  if (isNew) {
    platform::Picture picture = gallery_.Get(piece, {}, magnification_, Family());
    // Shifts the piece so that its pivot falls on the bone's.
    picture.bounds = Matrix::Translation(figure_.Pivot(bone) - piece.Pivot()).Apply(picture.bounds);
    rig_->looks.push_back({.picture = picture, .bones = {bone}});
  }
  return held->second;
}

platform::Rig::Skin Wardrobe::SkinOf(const Figure::Part& part, const Rect& bounds) const {
  platform::Rig::Skin skin{.softness = float(part.softness)};
  std::vector<Point> line;
  for (double length = 0; const int bone : part.bones) {
    // A joint is the distance along the line to each bone after the first: pivots 30 and then 20
    // apart give 30 and 50. The tip lengthens the line but adds no joint.
    if (!line.empty())
      skin.joints.push_back(length += (figure_.Pivot(bone) - line.back()).Length());
    line.push_back(figure_.Pivot(bone));
  }
  if (const auto tip = figure_.bones[part.bones.back()].tip) line.push_back(*tip);

  const double cell = std::clamp(part.softness / 3, kFinestCell, kCoarsestCell);
  // At least two columns, so the division by columns - 1 holds and both edges get points. Softness
  // 12 gives cells of 4, and a width of 40 then gives 12 columns.
  skin.columns = 2 + int(bounds.width / cell);
  const int rows = 2 + int(bounds.height / cell);
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < skin.columns; ++column) {
      skin.along.push_back(Along(line, {bounds.x + bounds.width * column / (skin.columns - 1),
                                        bounds.y + bounds.height * row / (rows - 1)}));
    }
  }
  return skin;
}

}  // namespace pack
