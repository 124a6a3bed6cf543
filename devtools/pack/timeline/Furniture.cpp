/*
 * Turns YAML into plain values for hot spots, text fields and windows. The three readers keep no
 * state and do not depend on each other. Layers.cpp uses the first two as finished content and the
 * third as the window of a strand.
 */
#include "pack/timeline/Furniture.h"

#include <cmath>

#include "pack/source/Values.h"

namespace pack {
namespace {

constexpr int kCircleCorners = 24;
constexpr const char* kDefaultFont = "Mali Regular";

const std::map<std::string, platform::TextAlign> kAlignments{
    {"left", platform::TextAlign::kLeft},
    {"center", platform::TextAlign::kCenter},
    {"justify", platform::TextAlign::kJustify}};

Rect RectOf(const std::vector<double>& numbers) {
  return {numbers[0], numbers[1], numbers[2], numbers[3]};
}

}  // namespace

platform::HotSpot ReadHotSpot(const Yaml& shape) {
  platform::HotSpot spot;
  if (shape.IsMap()) {
    shape.AllowKeys({"circle"});
    const std::vector<double> circle = shape["circle"].Numbers(3);
    // Corner 0 lies at angle 0, so the circle [10, 20, 5] starts at (15, 20) and its corners
    // follow every 15 degrees.
    for (int corner = 0; corner < kCircleCorners; ++corner) {
      const double angle = platform::Radians(360.0 * corner / kCircleCorners);
      spot.outline.push_back(Point{circle[0], circle[1]} +
                             Point{std::cos(angle), std::sin(angle)} * circle[2]);
    }
  } else if (shape.Items().size() >= 3 && shape.Items().front().IsList()) {
    for (const Yaml& point : shape.Items()) spot.outline.push_back(ReadPoint(point));
  } else {
    // Whatever is neither a map nor a list of points is read as four numbers. The corners go round
    // the box in turn, so that the outline does not cross itself.
    const Rect box = RectOf(shape.Numbers(4));
    spot.outline = {box.TopLeft(), {box.Right(), box.y}, box.BottomRight(), {box.x, box.Bottom()}};
  }
  return spot;
}

platform::TextBlock ReadTextBlock(const Yaml& source) {
  source.AllowKeys({"size", "points", "colour", "align", "wrap", "leading", "font", "says"});
  const Point size = ReadPoint(source["size"]);
  platform::TextBlock block{.font = source.TextOr("font", kDefaultFont),
                            .width = size.x,
                            .height = size.y,
                            .size = source["points"].Number(),
                            .leading = source.NumberOr("leading", 0),
                            .wordWrap = source.FlagOr("wrap", false)};
  if (const auto colour = source.Find("colour")) block.color = ReadColour(*colour);
  if (const auto align = source.Find("align"))
    block.align = Choose(kAlignments, *align, "alignment");
  // The separator is empty only before the first line, so the lines a and b are joined by one
  // carriage return, with none at the end.
  for (const char* separator = ""; const Yaml& line : source.ItemsOf("says")) {
    block.text.append(separator).append(line.Text());
    separator = "\r";
  }
  return block;
}

platform::Window ReadWindow(const Yaml& source) {
  // Only a list of exactly five carries the extra number; otherwise it is 0.
  const std::vector<double> numbers = source.Numbers(source.Items().size() == 5 ? 5 : 4);
  return {RectOf(numbers), numbers.size() == 5 ? numbers[4] : 0};
}

}  // namespace pack
