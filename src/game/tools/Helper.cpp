/*
 * Stateless helpers for angles, interpolation, clip trees, text pictures and value files, several
 * of them built on one another: range ends in lerp, and the picture of a text field is cropped by
 * its exact bounds. The two tree walks keep their own stack instead of recursing. They read the
 * visitor's answer in opposite senses: true cuts the first walk short and lets the second go
 * deeper.
 */
#include "game/tools/Helper.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <iostream>
#include <vector>

#include "game/Main.h"
#include "platform/Device.h"
#include "platform/display/Bitmap.h"
#include "platform/storage/Amf3.h"
#include "platform/storage/Files.h"
#include "platform/text/TextField.h"

namespace game {

std::string Helper::getOS() { return TheDevice().Facts().version.substr(0, 3); }

bool Helper::IsOnPC() {
  const std::string os = getOS();
  return os == "WIN" || os == "MAC" || os == "LNX";
}

// Without `limit`, a `t` outside 0 to 1 runs past the ends: from 10 to 20, a `t` of 1.5 gives 25,
// and 20 with it.
double Helper::lerp(double a, double b, double t, bool limit) {
  return a + (limit ? std::clamp(t, 0.0, 1.0) : t) * (b - a);
}

// The value's place between inMin and inMax becomes the `t` of lerp, so those two must differ.
// From 0..10 to 100..200, 2.5 has a `t` of 0.25 and gives 125.
double Helper::range(double inMin, double inMax, double outMin, double outMax, double value,
                     bool limit) {
  return lerp(outMin, outMax, (value - inMin) / (inMax - inMin), limit);
}

double Helper::directionPoints(Point to, Point from) {
  return platform::Degrees(std::atan2(to.y - from.y, to.x - from.x));
}

Point Helper::getEndPoint(double angle, double distance) {
  const double radians = platform::Radians(angle);
  return Point{std::cos(radians), std::sin(radians)} * -distance;
}

// fmod keeps the sign of a0 - a1 and leaves less than a full turn. For 10 and 350 that is -340,
// which the correction by 360 turns into 20. A difference of exactly 180 comes out as -180.
double Helper::angleDifference(double a0, double a1, bool positive) {
  double difference = std::fmod(a0 - a1, 360);
  if (std::abs(difference) >= 180) difference -= sign(difference) * 360;
  return positive ? std::abs(difference) : difference;
}

bool Helper::rectInRect(const Rect& inner, const Rect& outer) {
  return outer.Contains(inner.TopLeft()) && outer.Contains(inner.BottomRight());
}

// The smaller of the two ratios is the one at which neither side overflows. Content of 200 by 100
// in an area of 100 by 100 has a scale of 0.5 and becomes 100 by 50. The content's sides must not
// be zero.
Rect Helper::FitShowAll(const Rect& content, const Rect& area) {
  const double scale = std::min(area.width / content.width, area.height / content.height);
  const Point half = Point{content.width, content.height} * (scale / 2);
  return Rect::Between(area.Center() - half, area.Center() + half);
}

int Helper::rand(int n) { return static_cast<int>(Random() * n); }

void Helper::SetTimer(Object& owner, double seconds, Handler<> callback) {
  After(owner, seconds, std::move(callback));
}

void Helper::FunctionForMeAndAllMCChildren(Clip& clip, const std::function<bool(Clip&)>& visitor) {
  visitor(clip);
  for (std::vector<Clip*> stack{&clip}; !stack.empty();) {
    const Clip* parent = stack.back();
    stack.pop_back();
    for (Clip* child : parent->ChildrenOfType<Clip>()) {
      // Only the siblings still to come are skipped. Those before this child are already on the
      // stack, so their children are still visited.
      if (visitor(*child)) break;
      stack.push_back(child);
    }
  }
}

void Helper::FunctionForMeAndAllDOChildren(Container& container,
                                           const std::function<bool(Node&)>& visitor) {
  visitor(container);
  for (std::vector<Container*> stack{&container}; !stack.empty();) {
    const std::vector<Node*> children = stack.back()->Children();
    stack.pop_back();
    for (Node* child : children) {
      auto* inner = dynamic_cast<Container*>(child);
      // The visitor is asked before `inner` is tested, so nodes that are not containers are
      // visited too.
      if (visitor(*child) && inner) stack.push_back(inner);
    }
  }
}

Rect Helper::GetExactBoundsFromTextfield(const TextField& field) { return field.InkBounds(); }

platform::Picture Helper::CreateBitmapdataFromTextfield(const TextField& field, double density,
                                                        double fringe) {
  return platform::Snapshot(field, GetExactBoundsFromTextfield(field).Inflated(fringe), density);
}

void Helper::saveToFile(const std::string& file, const platform::Value& value) {
  platform::ReplaceFile(file, platform::EncodeAmf3(value));
}

std::optional<platform::Value> Helper::loadFromFile(const std::string& file) {
  const auto bytes = platform::ReadFile(file);
  // SaveLoader puts an empty file in place before the first save, so no bytes means nothing
  // stored, not a broken file.
  if (!bytes || bytes->empty()) return std::nullopt;
  return platform::DecodeAmf3(*bytes);
}

std::string Helper::FirstLetterUpperCase(std::string text) {
  for (size_t i = 0; i < text.size(); ++i) {
    // Only a space starts a new word: "new game-over" becomes "New Game-over".
    if (i > 0 && text[i - 1] != ' ') continue;
    text[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[i])));
  }
  return text;
}

void Helper::Trace(std::string_view line) {
  if (Main::DEBUG) std::cerr << line << '\n';
}

}  // namespace game
