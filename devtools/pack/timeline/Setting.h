// What all the layers of one symbol share.
#pragma once

#include <set>
#include <string>

#include "pack/timeline/Compiler.h"

namespace pack {

struct Setting {
  Compiler& compiler;
  std::string symbolName;
  SvgFiles drawings;
  std::set<int> rests;  // the frames on which it stops or jumps, and its last
  int clipCount = 0;    // numbers the clips that are written out in it

  int FrameCount() const { return *rests.rbegin(); }
  Piece Find(const Yaml& drawing) const { return compiler.Drawings().Resolve(drawing, drawings); }
};

}  // namespace pack
