// The small values of timelines and rigs, read from their YAML forms.
#pragma once

#include <map>
#include <string>

#include "pack/source/Yaml.h"
#include "platform/display/Image.h"

namespace pack {

using platform::Matrix;
using platform::Point;
using platform::Rect;

// Colours to replace, both sides as "#rrggbb" in lower case.
using Palette = std::map<std::string, std::string>;

struct FrameRange {
  int first = 1;
  int last = 1;

  int Steps() const { return last - first; }
  bool Contains(int frame) const { return frame >= first && frame <= last; }
  // From 0 on the first frame to 1 on the last; a single frame is finished at once.
  double Progress(int frame) const;
};

Point ReadPoint(const Yaml& value);
Point PointOr(const Yaml& map, std::string_view key, Point otherwise);
// One number for both directions, or two.
Point ReadScale(const Yaml& value);
platform::Rgb ReadColour(const Yaml& value);
// Adds the colours under `key`, if there are any.
void ReadPalette(const Yaml& map, std::string_view key, Palette& palette);
int ReadFrame(const Yaml& value, int frameCount);
// "20" or "20-32".
FrameRange ReadRange(const Yaml& value, int frameCount);
bool IsNone(const Yaml& value);

// The entry of `table` that `name` names; `what` says in the error what kind of thing was wanted.
template <class Table>
const auto& Choose(const Table& table, const Yaml& name, const std::string& what) {
  if (const auto found = table.find(name.Text()); found != table.end()) return found->second;
  std::vector<std::string> names;
  names.reserve(table.size());
  for (const auto& entry : table) names.push_back(entry.first);
  name.Fail("unknown " + what + " '" + name.Text() + "'; there are: " + Listed(names));
}

}  // namespace pack
