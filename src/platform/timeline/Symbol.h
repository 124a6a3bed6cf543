// A timeline as a package delivers it: immutable data that all its instances share. Easing and
// acting are worked out when the package is made, so playing is only looking frames up.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/display/Image.h"

namespace platform {

struct Performance;
struct Symbol;

// One step of a frame script.
struct Action {
  enum class Kind : std::uint8_t {
    kStop,
    kGotoAndPlay,     // `frame`
    kGotoAndStop,     // `frame`
    kSend,            // `event`
    kCountLoop,       // adds one to the clip's loop counter, which starts at 1
    kStopOnLoopCount  // goes to `frame` and stops when that counter has reached `count`
  };

  Kind kind = Kind::kStop;
  int frame = 0;
  int count = 0;
  std::string event;
};

// How a layer's child stands, from `frame` until the next placement.
struct Placement {
  int frame = 1;
  bool present = true;  // when false the child does not exist; it comes back as a new one
  float x = 0;
  float y = 0;
  float scaleX = 1;
  float scaleY = 1;
  float rotation = 0;
  float alpha = 1;
  Rgb tint = kWhite;  // multiplies the colours
  int look = 0;       // which of the layer's pictures, or which pose of its performance

  bool operator==(const Placement&) const = default;
};

// A drawing, or several that take turns.
struct Artwork {
  std::vector<Picture> pictures;
};

// An invisible button.
struct HotSpot {
  std::vector<Point> outline;
};

enum class TextAlign : std::uint8_t { kLeft, kCenter, kJustify };

// A text field as it was laid out in the symbol, its top left corner at the origin.
struct TextBlock {
  std::string text;
  std::string font;  // a family name
  double width = 100;
  double height = 100;
  double size = 12;
  double leading = 0;
  Rgb color = kBlack;
  TextAlign align = TextAlign::kLeft;
  bool wordWrap = false;
};

// The part of the symbol's own space to which a layer is confined.
struct Window {
  Rect rect;
  double cornerRadius = 0;
};

struct Layer {
  using Content = std::variant<Artwork, std::shared_ptr<const Symbol>,
                               std::shared_ptr<const Performance>, HotSpot, TextBlock>;

  std::string name;  // empty: the child gets an automatic name
  Content content;
  std::optional<Window> window;
  std::vector<Placement> placements;  // by rising frame; the first is on frame 1
};

struct Symbol {
  std::string name;
  bool hasClass = false;  // it enters the class space under its name
  int frameCount = 1;
  std::map<std::string, int, std::less<>> labels;
  std::map<int, std::vector<Action>> scripts;
  std::vector<Layer> layers;  // back to front
};

}  // namespace platform
