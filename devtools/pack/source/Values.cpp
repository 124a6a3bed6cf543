/*
 * Turns single YAML values into the points, scales, colours, frame numbers and ranges that
 * timelines and rigs are written in. A value of the wrong form ends in Yaml::Fail, which throws
 * with the file and line, so callers get a usable result without checking for errors. Frames count
 * from 1, and a range includes both its ends.
 */
#include "pack/source/Values.h"

#include <algorithm>
#include <cstdio>

namespace pack {
namespace {

// Lower case comes before the check, so "#EC9A4A" and "#ec9a4a" end up as the same palette key.
std::string ColourText(const Yaml& value) {
  std::string text = value.Text();
  std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
  if (text.size() != 7 || text[0] != '#' ||
      text.find_first_not_of("0123456789abcdef", 1) != std::string::npos) {
    value.Fail("expected a colour such as \"#ec9a4a\", in quotes");
  }
  return text;
}

void RequireFrame(const Yaml& value, int frame, int frameCount) {
  if (frame < 1 || frame > frameCount) {
    value.Fail("frame " + std::to_string(frame) + " is outside 1 to " + std::to_string(frameCount));
  }
}

}  // namespace

// Testing `last` first keeps a single frame from dividing by zero steps. In 20-32, frame 23 gives
// 3 / 12 = 0.25.
double FrameRange::Progress(int frame) const {
  if (frame >= last) return 1;
  return frame <= first ? 0 : static_cast<double>(frame - first) / Steps();
}

Point ReadPoint(const Yaml& value) {
  const std::vector<double> numbers = value.Numbers(2);
  return {numbers[0], numbers[1]};
}

Point PointOr(const Yaml& map, std::string_view key, Point otherwise) {
  const auto value = map.Find(key);
  return value ? ReadPoint(*value) : otherwise;
}

Point ReadScale(const Yaml& value) {
  return value.IsList() ? ReadPoint(value) : Point{value.Number(), value.Number()};
}

platform::Rgb ReadColour(const Yaml& value) {
  // ColourText has made sure of six hexadecimal digits, so the conversion cannot fail.
  return std::stoul(ColourText(value).substr(1), nullptr, 16);
}

void ReadPalette(const Yaml& map, std::string_view key, Palette& palette) {
  // A colour that the palette already replaces gets the new replacement, so what is read later
  // wins.
  for (const auto& [from, to] : map.EntriesOf(key)) palette[ColourText(from)] = ColourText(to);
}

int ReadFrame(const Yaml& value, int frameCount) {
  RequireFrame(value, value.Integer(), frameCount);
  return value.Integer();
}

FrameRange ReadRange(const Yaml& value, int frameCount) {
  if (value.IsNumber()) return {ReadFrame(value, frameCount), value.Integer()};
  FrameRange range;
  char rest = 0;
  // The `%c` catches anything left over: "20-32x" fills three values, not two, and fails. Six
  // digits at most keep the numbers within an int.
  if (std::sscanf(value.Text().c_str(), "%6d-%6d%c", &range.first, &range.last, &rest) != 2 ||
      range.first > range.last) {
    value.Fail("expected a frame or a range such as 20-32, found '" + value.Text() + "'");
  }
  RequireFrame(value, range.first, frameCount);
  RequireFrame(value, range.last, frameCount);
  return range;
}

bool IsNone(const Yaml& value) { return value.IsScalar() && value.Text() == "none"; }

}  // namespace pack
