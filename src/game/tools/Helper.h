// Small functions that many classes share.
#pragma once

#include <charconv>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "game/Platform.h"
#include "platform/display/Image.h"
#include "platform/storage/Value.h"

namespace game {

class Helper {
 public:
  static constexpr Point zeroPoint{};

  // "AND", "IOS", "WIN", "MAC" or "LNX".
  static std::string getOS();
  static bool IsOnMobile() { return !IsOnPC(); }
  static bool IsOnPC();

  static int sign(double value) { return (value > 0) - (value < 0); }
  // With `limit`, the result stays between the ends.
  static double lerp(double a, double b, double t, bool limit = false);
  static double range(double inMin, double inMax, double outMin, double outMax, double value,
                      bool limit = false);

  // Angles are degrees.
  static double distancePoints(Point a, Point b) { return (a - b).Length(); }
  static double directionPoints(Point to, Point from);
  // That far from the origin, against the direction.
  static Point getEndPoint(double angle, double distance);
  // A `t` of 1 gives `p1`.
  static Point interpolatePoints(Point p1, Point p2, double t) { return p1 * t + p2 * (1 - t); }
  // The short way round from `a1` to `a0`.
  static double angleDifference(double a0, double a1, bool positive = false);

  static bool rectInRect(const Rect& inner, const Rect& outer);
  static Point CenterOfRect(const Rect& rect) { return rect.Center(); }
  // `content` scaled as large as fits whole, and centred.
  static Rect FitShowAll(const Rect& content, const Rect& area);

  // From 0 to n - 1.
  static int rand(int n);
  template <class List>
  static const auto& choose(const List& items) {
    return std::begin(items)[rand(static_cast<int>(std::size(items)))];
  }

  static void SetTimer(Object& owner, double seconds, Handler<> callback);

  // Whether the whole text is a number in digits that fits `number`, which then holds it.
  template <class Number>
  static bool IsNumber(std::string_view text, Number& number) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    return error == std::errc{} && stop == end;
  }

  // Visits the clip and the clips below it. A visitor that returns true is spared that clip's
  // children and its remaining siblings.
  static void FunctionForMeAndAllMCChildren(Clip& clip, const std::function<bool(Clip&)>& visitor);
  // Visits the container and what is below it, descending where the visitor returns true.
  static void FunctionForMeAndAllDOChildren(Container& container,
                                            const std::function<bool(Node&)>& visitor);

  // The tight bounds of the letters, in the field's own space.
  static Rect GetExactBoundsFromTextfield(const TextField& field);
  // The letters drawn into a picture cropped to those bounds, widened by `fringe` on every side.
  static platform::Picture CreateBitmapdataFromTextfield(const TextField& field, double density,
                                                         double fringe);
  static std::string FirstLetterUpperCase(std::string text);

  // One encoded value a file; none when the file is missing or empty. Both throw on failure.
  static void saveToFile(const std::string& file, const platform::Value& value);
  static std::optional<platform::Value> loadFromFile(const std::string& file);

  // Writes a line to the developer console, which is standard error in developer mode.
  static void Trace(std::string_view line);
};

}  // namespace game
