/*
 * Works out where a layer stands on each frame and how it looks as a whole. The constructor goes
 * through the keys once, in order of their first frames, and writes each property to its own
 * track; OnGround then samples the tracks, adds the wobbles and carries the result into the space
 * of the leader. A move starts from what the tracks already say at its first frame, so the order
 * of the keys matters. Height is kept apart in a track that callers read through Lift.
 */
#include "pack/timeline/Motion.h"

namespace pack {
namespace {

const std::map<std::string, double> kFacings{{"left", -1}, {"right", 1}};

}  // namespace

// 0xFF8000 becomes red 1, green 128 / 255, about 0.5, and blue 0.
Tint Tint::Of(platform::Rgb colour) {
  return {(colour >> 16) / 255.0, (colour >> 8 & 0xFF) / 255.0, (colour & 0xFF) / 255.0};
}

platform::Rgb Tint::Packed() const {
  // Easing can overshoot, so a part may leave 0 to 1; unclamped, it would spill into the bits of
  // its neighbours.
  const auto byte = [](double part) { return std::lround(std::clamp(part, 0.0, 1.0) * 255); };
  return byte(red) << 16 | byte(green) << 8 | byte(blue);
}

Tint Tint::operator*(const Tint& other) const {
  return {red * other.red, green * other.green, blue * other.blue};
}

Tint Mix(const Tint& from, const Tint& to, double t) {
  return {Mix(from.red, to.red, t), Mix(from.green, to.green, t), Mix(from.blue, to.blue, t)};
}

Stance Stance::Within(const Stance& outer) const {
  return {outer.matrix * matrix, outer.alpha * alpha, outer.tint * tint, outer.present && present,
          look};
}

Parts Decompose(const Matrix& m) {
  // A mirror is put down to the scale across, and the turn is measured with it undone: a = 1, d =
  // -1 with b and c at 0 gives scale (-1, 1) and a turn of 180. Adding 0.0 makes a negative zero
  // positive, which keeps atan2 from answering -180 there.
  const double side = m.Determinant() < 0 ? -1 : 1;
  return {{m.tx, m.ty},
          {side * std::hypot(m.a, m.b), std::hypot(m.c, m.d)},
          platform::Degrees(std::atan2(side * m.b + 0.0, side * m.a + 0.0))};
}

Motion::Motion(const Yaml& layer, const std::vector<Key>& keys, int frameCount, Point start,
               const std::function<Carrier(const Yaml&)>& findCarrier)
    : frameCount_(frameCount), position_(layer.Find("follow") ? Point{} : start) {
  for (const Key& key : keys) {
    if (const auto leader = key.body.Find("follow")) {
      // Frame 0 still holds the identity that the track was built with, which serves when there is
      // no leader. A starting carrier is set as it is, so that the layer's `at` counts from its
      // leader; a later one goes through Follow, which keeps the layer in place.
      const Carrier carrier = IsNone(*leader) ? carrier_.At(0) : findCarrier(*leader);
      key.isStart ? carrier_.Set(1, carrier) : Follow(key.range.first, carrier);
    }
    ReadPath(key);
    ReadLook(key);
    if (const auto wobble = key.body.Find("wobble")) ReadWobble(key, *wobble);
  }
}

Stance Motion::OnGround(int frame) const {
  Point position = position_.At(frame);
  Point scale = scale_.At(frame);
  double turn = turn_.At(frame);
  double alpha = alpha_.At(frame);
  for (const Wobble& wobble : wobbles_) {
    if (!wobble.range.Contains(frame)) continue;
    const double t = wobble.range.Progress(frame);
    // With `times` at 1 and no fading, the swing is 0 at the start, 1 after a quarter and -1 after
    // three quarters.
    const double swing =
        std::sin(2 * std::numbers::pi * wobble.times * t) * (wobble.fades ? 1 - t : 1);
    position = position + wobble.by * swing;
    scale = scale * (1 + wobble.scale * swing);
    turn += wobble.turn * swing;
    alpha += wobble.alpha * swing;
  }
  return {carrier_.At(frame)(frame) *
              Matrix::Compose(position, scale.x * facing_.At(frame), scale.y, turn),
          std::clamp(alpha, 0.0, 1.0), tint_.At(frame), shown_.At(frame)};
}

Point Motion::Travel(const Key& key) const {
  // For a layer at (0, 0) that faces left at scale 2, a move to (-100, 0) comes out as (50, 0).
  // Both points are in the carrier's space, so the carrier drops out.
  const Matrix inverse = Own(key.range.first).Inverse();
  return inverse.Apply(position_.At(key.range.last));
}

Matrix Motion::Own(int frame) const {
  const Point scale = scale_.At(frame);
  return Matrix::Compose(position_.At(frame), scale.x * facing_.At(frame), scale.y,
                         turn_.At(frame));
}

void Motion::Follow(int frame, const Carrier& carrier) {
  // The present place as seen from the new carrier: a layer at (100, 50) that joins a carrier
  // moved by (80, 50) gets position (20, 0). This has to come before the tracks are set, since
  // At(frame) answers with the new values afterwards.
  const Parts parts = Decompose(carrier(frame).Inverse() * carrier_.At(frame)(frame) * Own(frame));
  carrier_.Set(frame, carrier);
  position_.Set(frame, parts.position);
  scale_.Set(frame, {std::abs(parts.scale.x), parts.scale.y});
  facing_.Set(frame, parts.scale.x < 0 ? -1 : 1);
  turn_.Set(frame, parts.turn);
}

void Motion::ReadPath(const Key& key) {
  const Yaml& body = key.body;
  const FrameRange range = key.range;
  const Point from = position_.At(range.first);
  const Point to = PointOr(body, "at", from) + PointOr(body, "by", {});
  if (body.Find("at") || body.Find("by") || body.Find("via")) {
    // The factor 4t(1 - t) is 0 at both ends and 1 halfway, so the path meets `via` at t = 0.5.
    // From (0, 0) to (100, 0) via (50, -30), t = 0.25 gives (25, -22.5).
    const Point bulge = PointOr(body, "via", Mix(from, to, 0.5)) - Mix(from, to, 0.5);
    const auto during = [=, ease = key.Ease()](int frame) {
      const double t = ease(range.Progress(frame));
      return Mix(from, to, t) + bulge * (4 * t * (1 - t));
    };
    position_.Run(range, during, to);
  }
  if (const auto arc = body.Find("arc")) {
    const auto during = [range, height = arc->Number()](int frame) {
      const double t = range.Progress(frame);
      return height * 4 * t * (1 - t);
    };
    lift_.Run(range, during, 0);
  }
  ReadFacing(key, to - from);
}

// A stated facing wins. Otherwise a cycle that travels sideways faces the way it goes, and one
// without sideways travel keeps the facing it had.
void Motion::ReadFacing(const Key& key, Point way) {
  if (const auto facing = key.body.Find("facing")) {
    facing_.Set(key.range.first, Choose(kFacings, *facing, "facing"));
  } else if (key.body.Find("cycle") && key.range.Steps() > 0 && way.x != 0) {
    facing_.Set(key.range.first, way.x < 0 ? -1 : 1);
  }
}

void Motion::ReadLook(const Key& key) {
  const Yaml& body = key.body;
  if (const auto scale = body.Find("scale")) scale_.Move(key, ReadScale(*scale));
  if (const auto turn = body.Find("turn")) turn_.Move(key, turn->Number());
  if (const auto alpha = body.Find("alpha")) alpha_.Move(key, alpha->Number());
  if (const auto tint = body.Find("tint")) tint_.Move(key, Tint::Of(ReadColour(*tint)));
  // A flag cannot be mixed, so it switches at once on the key's first frame.
  if (const auto show = body.Find("show")) shown_.Set(key.range.first, show->Flag());
}

void Motion::ReadWobble(const Key& key, const Yaml& wobble) {
  wobble.AllowKeys({"by", "turn", "scale", "alpha", "times", "fade"});
  // As a starting value it is a loop, whose end is the frame after the last.
  wobbles_.push_back({key.isStart ? FrameRange{1, frameCount_ + 1} : key.range,
                      PointOr(wobble, "by", {}), wobble.NumberOr("turn", 0),
                      wobble.NumberOr("scale", 0), wobble.NumberOr("alpha", 0),
                      wobble.NumberOr("times", 1), wobble.FlagOr("fade", false)});
}

}  // namespace pack
