// A rig as its source describes it, with everything that it inherits.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "pack/drawing/SvgFile.h"
#include "pack/rig/Cycle.h"
#include "platform/timeline/Rig.h"

namespace pack {

struct Figure {
  static constexpr int kGround = 0;
  static constexpr int kRoot = 1;

  struct Bone {
    std::optional<Point> tip;
    double swing = 0;
    double hang = 0;
  };

  struct Limb {
    std::array<int, 3> bones{};
    bool isPlanted = false;
  };

  struct Part {
    std::string name;
    std::string drawing;  // the id from which its looks' ids are made
    std::vector<int> bones;
    std::set<std::string> views;  // empty: all
    double softness = 0;
    std::string blink;  // the look for a blink, if it blinks
    std::set<std::string> unblinking;
  };

  // A pose or cycle, and how much larger this figure is than the one it was written for.
  struct Inherited {
    Yaml source;
    double size = 1;
  };

  SvgFiles drawings;
  Palette recolour;
  Palette dye;
  platform::Rig frame;  // the bones and sways; looks are added as they are worn
  std::vector<Bone> bones;
  std::vector<Limb> limbs;
  std::vector<Part> parts;
  std::map<std::string, int> boneNames;
  std::map<std::string, int> limbNames;
  std::map<std::string, int> partNames;
  std::map<std::string, int> viewSets;  // the set that each view is in
  std::map<std::string, Inherited> poses;
  std::map<std::string, Inherited> cycles;
  Pose rest;  // names every limb and every set of views

  Point Pivot(int bone) const { return frame.bones[bone].pivot; }
  bool HangsOn(int bone, int ancestor) const;
  // The drawing of a part in a look ("plain" for its own) and these views.
  std::optional<Piece> PieceOf(const Part& part, const std::string& look,
                               const std::map<int, std::string>& views) const;
};

Figure ReadFigure(const Yaml& name, const std::map<std::string, Yaml>& rigs, Portfolio& portfolio);

}  // namespace pack
