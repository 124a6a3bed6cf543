// A cut-out figure, and the poses that it strikes in one layer of a timeline.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/display/Image.h"

namespace platform {

// How a bone departs from the way it was drawn, about its pivot and in its parent's space.
struct BonePose {
  float turn = 0;
  float x = 0;
  float y = 0;
  float scaleX = 1;
  float scaleY = 1;

  bool operator==(const BonePose&) const = default;
};

struct Rig {
  static constexpr int kNone = -1;

  struct Bone {
    int parent = kNone;  // always an earlier bone
    Point pivot;
  };

  // How a drawing bends: a grid of points over it, each at some distance along a chain of bones.
  struct Skin {
    int columns = 0;
    std::vector<float> along;   // for each point, row by row
    std::vector<float> joints;  // for each bone after the first
    float softness = 1;         // the distance from a joint over which a bend spreads
  };

  // One drawing of a part.
  struct Look {
    Picture picture;
    std::optional<Picture> dyed;  // the same in the figure's other colours
    std::vector<int> bones;       // one carries it stiffly; a chain bends it at the joints
    Skin skin;                    // of a chain only
    int blink = kNone;            // the look that replaces it during a blink
  };

  // A small motion that never stops, such as breathing.
  struct Sway {
    int bone = 0;
    BonePose extreme;
    double seconds = 1;
    double phase = 0;
  };

  std::vector<Bone> bones;
  std::vector<Look> looks;
  std::vector<Sway> sways;
};

struct RigPose {
  std::vector<BonePose> bones;
  std::vector<std::uint16_t> looks;  // those that show, back to front
  float dye = 0;
  float life = 1;  // how strongly the sways show; at 0 it does not blink either
  Rect bounds;

  bool operator==(const RigPose&) const = default;
};

struct Performance {
  std::shared_ptr<const Rig> rig;
  std::vector<RigPose> poses;
  double lifeOffset = 0;  // seconds; keeps two figures from breathing in step
};

// The figure in one of its poses, back to front, `seconds` into its breathing and blinking.
// Bends may be off by about `tolerance` units, which saves triangles.
std::vector<Mesh> FigureMeshes(const Performance& performance, int pose, double seconds,
                               double tolerance = 0);

}  // namespace platform
