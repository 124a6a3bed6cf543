// One child of a symbol through all of its frames. A group or a layer with copies makes several.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "pack/timeline/Motion.h"
#include "platform/timeline/Symbol.h"

namespace pack {

struct Strand {
  // Makes the content once it is known how far it is enlarged, and may set the stances' looks.
  using Make = std::function<platform::Layer::Content(double magnification, Strand& strand)>;

  std::string name;
  Make make;
  double detail = 1;
  int delay = 0;  // frames by which a copy runs behind its layer
  std::optional<platform::Window> window;
  std::vector<Stance> stances;  // from frame 1

  // The frame of its layer's keys that it shows on this frame.
  int SourceFrame(int frame) const;
};

// The strands once for each of a layer's `copies`.
std::vector<Strand> Copied(const std::vector<Strand>& strands, const Yaml& copies);

// `magnification` is that of the symbol itself.
platform::Layer ToLayer(Strand strand, double magnification);

}  // namespace pack
