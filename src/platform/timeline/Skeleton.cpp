/*
 * Places the bones of a posed rig and carries drawings along with them. The constructor works out
 * a matrix for each bone from its parent's, and the other methods only read them. A look whose
 * chain is at rest past its first bone takes the short way, by that bone's matrix alone; otherwise
 * Carry moves single grid points, for the mesh in Dress and for a few samples in Bounds.
 */
#include "platform/timeline/Skeleton.h"

#include <algorithm>
#include <cmath>

#include "platform/timeline/Lattice.h"

namespace platform {
namespace {

// Twelve distances in 3 columns make 4 rows. A look that does not bend may have a skin with 0
// columns, so callers must ask Bends first.
Lattice LatticeOf(const Rig::Skin& skin) {
  return {skin.columns, static_cast<int>(skin.along.size()) / skin.columns};
}

// How much of a joint's bend reaches a point that lies this far past it.
double Share(double pastJoint, double softness) {
  // With a softness of 2 the share is 0 at 2 before the joint, 0.5 on it, about 0.84 at 1 past it
  // and 1 at 2 past it. The curve is flat at both ends, so a bend starts and stops without a
  // crease.
  const double t = std::clamp(0.5 + pastJoint / (2 * softness), 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

}  // namespace

Matrix BoneMatrix(const BonePose& pose, Point pivot, double share) {
  // The pivot goes to the origin first, so that turn and scale act about it, and then back with
  // the offset. Share 0 leaves points where they are.
  return Matrix::Compose(pivot + Point{pose.x, pose.y} * share, std::lerp(1.0, pose.scaleX, share),
                         std::lerp(1.0, pose.scaleY, share), pose.turn * share) *
         Matrix::Translation(pivot * -1);
}

Skeleton::Skeleton(const Rig& rig, std::vector<BonePose> poses)
    : rig_(rig), poses_(std::move(poses)) {
  matrices_.reserve(rig.bones.size());
  for (const Rig::Bone& bone : rig.bones) {
    // The number of matrices so far is the index of this bone. A parent must come earlier, or its
    // matrix would not exist yet.
    const Matrix own = BoneMatrix(poses_[matrices_.size()], bone.pivot);
    matrices_.push_back(bone.parent == Rig::kNone ? own : matrices_[bone.parent] * own);
  }
}

Mesh Skeleton::Dress(const Rig::Look& look, const Picture& picture, double tolerance) const {
  if (!Bends(look)) return Stiff(look, picture);
  Lattice lattice = LatticeOf(look.skin);
  lattice.points.reserve(lattice.columns * lattice.rows);
  for (int row = 0; row < lattice.rows; ++row) {
    for (int column = 0; column < lattice.columns; ++column) {
      const Point drawn = lattice.SpreadOver(picture.bounds, column, row);
      lattice.points.push_back(Carry(look, drawn, look.skin.along[lattice.Index(column, row)]));
    }
  }
  return lattice.Thinned(picture, tolerance);
}

// Most looks at any moment: two triangles, as a lattice of two rows and two columns would give.
Mesh Skeleton::Stiff(const Rig::Look& look, const Picture& picture) const {
  const Matrix& carried = Of(look.bones.front());
  const Rect& drawn = picture.bounds;
  const Rect& source = picture.source;
  const auto corner = [&](double across, double down) {
    return Mesh::Vertex{
        carried.Apply(Point{drawn.x + drawn.width * across, drawn.y + drawn.height * down}),
        {source.x + source.width * across, source.y + source.height * down}};
  };
  // Both triangles run the same way round and share the diagonal from top right to bottom left.
  return {.image = picture.image,
          .vertices = {corner(0, 0), corner(1, 0), corner(0, 1), corner(1, 1)},
          .indices = {0, 1, 2, 1, 3, 2}};
}

Rect Skeleton::Bounds(const Rig::Look& look) const {
  if (!Bends(look)) return Of(look.bones.front()).Apply(look.picture.bounds);
  constexpr int kSteps = 3;
  const Lattice lattice = LatticeOf(look.skin);
  Rect bounds;
  for (int down = 0; down <= kSteps; ++down) {
    for (int across = 0; across <= kSteps; ++across) {
      // Integer division picks existing grid points, the outermost included: 8 columns give 0, 2,
      // 4 and 7. A smaller grid only repeats some.
      const int column = (lattice.columns - 1) * across / kSteps;
      const int row = (lattice.rows - 1) * down / kSteps;
      const Point point = Carry(look, lattice.SpreadOver(look.picture.bounds, column, row),
                                look.skin.along[lattice.Index(column, row)]);
      bounds = bounds.Union(Rect{point.x, point.y}.Inflated(1));
    }
  }
  return bounds;
}

bool Skeleton::Bends(const Rig::Look& look) const {
  // The first bone is left out because it moves the whole look without bending it. A look must
  // have at least one bone.
  return std::any_of(look.bones.begin() + 1, look.bones.end(),
                     [this](int bone) { return poses_[bone] != BonePose{}; });
}

// Turning a point by a share of the angle, where the usual way would average two turned points,
// keeps a sleeve as wide at the elbow as it was drawn.
Point Skeleton::Carry(const Rig::Look& look, Point point, double along) const {
  // Goes from the chain's tip to its root. With joints at 10 and 20 and a softness of 2, a point
  // at 15 skips the last bone and takes the middle one's matrix, which already holds its parents'
  // motion. A point at 20 first gets half of the last bone's own pose, then that same matrix. The
  // two ways meet smoothly only if each bone of the chain is the child of the one before.
  for (std::size_t joint = look.bones.size() - 1; joint > 0; --joint) {
    const int bone = look.bones[joint];
    const double share = Share(along - look.skin.joints[joint - 1], look.skin.softness);
    if (share == 1) return Of(bone).Apply(point);
    if (share > 0) point = BoneMatrix(poses_[bone], rig_.bones[bone].pivot, share).Apply(point);
  }
  return Of(look.bones.front()).Apply(point);
}

}  // namespace platform
