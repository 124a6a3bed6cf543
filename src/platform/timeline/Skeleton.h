// A rig's bones in one pose, and where they carry its drawings.
#pragma once

#include <vector>

#include "platform/timeline/Rig.h"

namespace platform {

// What `share` of a bone's pose does to the points that hang on it.
Matrix BoneMatrix(const BonePose& pose, Point pivot, double share = 1);

class Skeleton {
 public:
  Skeleton(const Rig& rig, std::vector<BonePose> poses);

  // From the figure as drawn to the figure as posed.
  const Matrix& Of(int bone) const { return matrices_[bone]; }

  // `picture` is the look's own or its dyed one. A bend may be off by about `tolerance` units.
  Mesh Dress(const Rig::Look& look, const Picture& picture, double tolerance) const;
  // Close to the mesh's bounds, and much cheaper.
  Rect Bounds(const Rig::Look& look) const;

 private:
  bool Bends(const Rig::Look& look) const;
  Mesh Stiff(const Rig::Look& look, const Picture& picture) const;
  Point Carry(const Rig::Look& look, Point point, double along) const;

  const Rig& rig_;
  std::vector<BonePose> poses_;
  std::vector<Matrix> matrices_;
};

}  // namespace platform
