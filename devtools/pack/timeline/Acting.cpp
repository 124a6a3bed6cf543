/*
 * Works out a figure's pose and bones for all frames of a timeline at once, in the constructor.
 * The keys first fill tracks (pose, face, adjustment, props, dye, life) and a list of cycle runs.
 * PoseAt then adds these up for a frame, SolveBones turns the sum into bones, and swing, softened
 * turns and rounding go over the finished frames. Strike later combines the stored results of one
 * frame with looks from a wardrobe. Frames count from 1 and the vectors from 0, hence the many
 * `frame - 1`.
 */
#include "pack/timeline/Acting.h"

#include "pack/rig/Limbs.h"
#include "pack/rig/PoseReader.h"
#include "pack/rig/Swing.h"
#include "platform/timeline/Skeleton.h"

namespace pack {
namespace {

// How long a cycle takes to fade in, and again to fade out, unless its key has a `blend` or a case
// in ReadRun needs none.
constexpr int kBlendFrames = 4;
constexpr double kHalfShadowHeight = 160;  // a jump this high halves the shadow

// Finer than the eye sees, and coarse enough that still frames are equal and the rest packs well.
void Round(platform::BonePose& bone) {
  const auto round = [](float& value, float steps) {
    // Adding 0 turns a negative zero into a plain one. With 16 steps, 0.3 becomes 5 / 16 = 0.3125.
    value = std::round(value * steps) / steps + 0;
  };
  for (float* value : {&bone.turn, &bone.x, &bone.y}) round(*value, 16);
  for (float* value : {&bone.scaleX, &bone.scaleY}) round(*value, 1024);
}

// A figure that faces the other way narrows for the frames on either side, which the eye takes for
// turning round. After a rest the change is a cut, and nobody is left standing narrow on one.
void SoftenTurns(const std::vector<Matrix>& places, const std::set<int>& rests,
                 std::vector<std::vector<platform::BonePose>>& bones) {
  // Offsets from the first mirrored frame. If that is frame 10, frames 8 and 11 get 0.88 of their
  // width, and 9 and 10 get 0.62.
  constexpr std::pair<int, float> kWidths[] = {{-2, 0.88F}, {-1, 0.62F}, {0, 0.62F}, {1, 0.88F}};
  for (int turn = 2; turn <= std::ssize(places); ++turn) {
    // The determinant changes sign when a matrix mirrors, so a negative product means that the
    // figure faces different ways on the two frames.
    const bool mirrors = places[turn - 1].Determinant() * places[turn - 2].Determinant() < 0;
    if (!mirrors || rests.contains(turn - 1)) continue;
    for (const auto& [offset, width] : kWidths) {
      const int frame = turn + offset;
      if (frame <= 1 || frame > std::ssize(places) || rests.contains(frame)) continue;
      bones[frame - 1][Figure::kRoot].scaleX *= width;
    }
  }
}

// A cycle that starts on a single frame goes on until the figure is given something else to do.
FrameRange OpenRange(const std::vector<Key>& keys, std::size_t index, int frameCount) {
  // Keys that start on the same frame do not end the run, as they belong to the same moment. A
  // later `cycle: none` does end it, because the key only has to be there.
  const int first = keys[index].range.first;
  const auto next = std::find_if(keys.begin() + index + 1, keys.end(), [first](const Key& key) {
    return key.range.first > first && (key.body.Find("cycle") || key.body.Find("pose"));
  });
  return {first, next == keys.end() ? frameCount : next->range.first};
}

}  // namespace

// The last rest is taken as the length of the timeline, so `rests` must not be empty.
Acting::Acting(const Figure& figure, const std::vector<Key>& keys, const Motion& motion,
               const std::set<int>& rests, const FindPiece& findPiece)
    : figure_(figure), frameCount_(*rests.rbegin()), pose_(figure.rest) {
  for (std::size_t index = 0; index < keys.size(); ++index) {
    ReadPoses(keys[index]);
    ReadHold(keys[index], findPiece);
    ReadRun(keys, index, motion);
  }
  std::vector<Matrix> places;
  for (int frame = 1; frame <= frameCount_; ++frame) {
    // The pose is kept beside its bones because Strike needs it to choose the looks.
    bones_.push_back(SolveBones(figure, poses_.emplace_back(PoseAt(frame, motion))));
    places.push_back(motion.OnGround(frame).matrix);
  }
  AddSwing(figure, places, rests, bones_);
  SoftenTurns(places, rests, bones_);
  // Rounding comes last, so that what swing and turning have changed is rounded too.
  for (auto& frame : bones_) std::ranges::for_each(frame, Round);
}

// The bounds are the union of those of all chosen looks, placed by the bones of this frame.
platform::RigPose Acting::Strike(int frame, Wardrobe& wardrobe,
                                 const std::vector<bool>& bones) const {
  platform::RigPose pose{Bones(frame), wardrobe.Looks(poses_[frame - 1], props_.At(frame), bones),
                         float(dye_.At(frame)), float(life_.At(frame))};
  const platform::Rig& rig = *wardrobe.Rig();
  const platform::Skeleton skeleton(rig, pose.bones);
  for (const int look : pose.looks)
    pose.bounds = pose.bounds.Union(skeleton.Bounds(rig.looks[look]));
  return pose;
}

void Acting::ReadPoses(const Key& key) {
  const Yaml& body = key.body;
  if (const auto pose = body.Find("pose")) {
    // A walk would otherwise take its whole length to get up.
    Key change = key;
    // With a cycle, the change of pose ends at most 6 frames after the key starts: a key on 10-50
    // has its pose by frame 16.
    if (body.Find("cycle")) {
      change.range.last = std::min(key.range.last, key.range.first + kBlendFrames + 2);
    }
    // Laid over the rest pose, so bones that the new pose leaves out go back to rest instead of
    // keeping the last pose.
    pose_.Move(change, OnRest(ReadPose(figure_, *pose)));
  }
  if (const auto face = body.Find("face")) face_.Move(key, ReadPose(figure_, *face));
  if (const auto adjust = body.Find("adjust")) adjustment_.Move(key, ReadPose(figure_, *adjust));
  if (const auto life = body.Find("life")) life_.Move(key, life->Number());
  if (const auto dye = body.Find("dye")) {
    if (figure_.dye.empty()) dye->Fail("this rig has no dye");
    dye_.Move(key, dye->Number());
    // One dye key marks the figure as dyed for the whole timeline, since the wardrobe is chosen
    // once for all frames.
    isDyed_ = true;
  }
}

// A map changes only the bones that it names and keeps what the others hold at that frame; `hold:
// none` empties them all.
void Acting::ReadHold(const Key& key, const FindPiece& findPiece) {
  const auto hold = key.body.Find("hold");
  if (!hold) return;
  Props props;
  if (!IsNone(*hold)) {
    props = props_.At(key.range.first);
    for (const auto& [name, drawing] : hold->Entries()) {
      const int bone = Choose(figure_.boneNames, name, "bone");
      // The old piece goes first, so `none` leaves the bone empty and a new piece takes its place.
      props.erase(bone);
      if (!IsNone(drawing)) props.emplace(bone, findPiece(drawing));
    }
  }
  props_.Set(key.range.first, props);
}

void Acting::ReadRun(const std::vector<Key>& keys, std::size_t index, const Motion& motion) {
  const Key& key = keys[index];
  for (const Yaml& name : key.body.ItemsOf("cycle")) {
    if (IsNone(name)) continue;
    Run run{ReadCycle(figure_, name), key.range};
    // A key on a single frame gives no length, so a one-time cycle takes its own and a repeating
    // one stays open.
    if (key.range.Steps() == 0) {
      run.range = run.cycle.once ? FrameRange{key.range.first, key.range.first + run.cycle.frames}
                                 : OpenRange(keys, index, frameCount_);
    }
    // A cycle over the whole timeline does not fade, so that the timeline can loop without the
    // movement dying down at the seam.
    const bool fillsTimeline = run.range.first == 1 && run.range.last == frameCount_;
    run.blend = key.body.NumberOr("blend", fillsTimeline || run.cycle.once ? 0 : kBlendFrames);
    run.strength = key.body.NumberOr("strength", 1);
    TimeRun(run, key, motion);
    // The key's own pose, which ReadPoses has already entered, takes precedence over the one that
    // the cycle brings.
    if (run.cycle.pose && !key.body.Find("pose")) {
      const int frames = run.cycle.once && run.range.first > 1 ? kBlendFrames : int(run.blend);
      pose_.Move({{key.range.first, key.range.first + frames}, key.body}, OnRest(*run.cycle.pose));
    }
    runs_.push_back(std::move(run));
  }
}

// Sets `done`, the number of cycles finished by a frame, in one of three ways: by distance for a
// walk that gets somewhere, by progress for a one-time cycle, and otherwise by elapsed frames.
void Acting::TimeRun(Run& run, const Key& key, const Motion& motion) const {
  const Cycle& cycle = run.cycle;
  const FrameRange range = run.range;
  const auto times = key.body.Find("times");
  const Point travel = key.body.Find("at") || key.body.Find("by") ? motion.Travel(key) : Point{};
  run.step = {cycle.gait.stride, 0};

  if (cycle.gait.stride > 0 && travel.Length() > 1) {
    // Rounds to whole steps and stretches them to fit. A way of 300 with a stride of 90 takes 3
    // steps of 100, spread by the key's easing.
    const int steps = std::max(
        1, times ? times->Integer() : int(std::lround(travel.Length() / cycle.gait.stride)));
    run.steps = steps;
    run.step = travel * (1.0 / steps);
    run.done = [=, ease = key.Ease()](int frame) { return steps * ease(range.Progress(frame)); };
  } else if (cycle.once) {
    run.done = [range, count = times ? times->Number() : 1](int frame) {
      // At the end fmod would give 0, the start of the cycle, so the last frame is set to 1.
      return frame >= range.last ? 1 : std::fmod(count * range.Progress(frame), 1);
    };
  } else {
    // Unblended, the range is a loop: whole cycles, the last ending on the frame after it.
    const double length = std::max(1, range.Steps() + (run.blend == 0));
    // Unblended frames 1-24 with a cycle of 10 have a length of 24, and 2.4 cycles become 2 of 12
    // frames each. Blended, the length is 23 and the count stays 2.3.
    const double natural = length / cycle.frames;
    const double count =
        times ? times->Number() : (run.blend == 0 ? std::max(1.0, std::round(natural)) : natural);
    run.done = [=](int frame) { return count * (frame - range.first) / length; };
  }
}

Pose Acting::OnRest(const Pose& pose) const {
  Pose whole = figure_.rest;
  whole.Merge(pose);
  return whole;
}

Pose Acting::PoseAt(int frame, const Motion& motion) const {
  using enum Pose::Channel;
  Pose pose = pose_.At(frame);
  pose.Add(face_.At(frame));
  pose.Add(adjustment_.At(frame));
  for (const Run& run : runs_) {
    if (!run.range.Contains(frame)) continue;
    // The nearer end decides the weight. With a blend of 4 it is 0 on the first frame, 0.25 on the
    // next and 1 from the fourth after it, then falls likewise to 0 on the last.
    const int fromEnds = std::min(frame - run.range.first, run.range.last - frame);
    const double weight = run.blend > 0 ? std::min(1.0, fromEnds / run.blend) : 1;
    Pose motionOfCycle = run.cycle.At(run.done(frame));
    // Strength tones the numbers down; a quiet meow still opens the mouth.
    for (auto& number : motionOfCycle.numbers) number.second *= run.strength;
    pose.Add(motionOfCycle, weight);
    // A walk between places keeps its feet at full weight even while the rest of the cycle fades,
    // and strength does not touch them.
    pose.Add(run.cycle.gait.Feet(run.done(frame), run.steps, run.step), run.steps ? 1 : weight);
  }
  if (const double lift = motion.Lift(frame); lift != 0) {
    const Matrix inverse = motion.OnGround(frame).matrix.Inverse();
    // The lift is straight up on the stage, but the root moves in the figure's own directions.
    // Subtracting the transformed origin leaves out the matrix's shift and keeps only the
    // direction and length.
    const Point up = inverse.Apply(Point{0, -lift}) - inverse.Apply(Point{});
    pose.numbers[{Figure::kRoot, kX}] += up.x;
    pose.numbers[{Figure::kRoot, kY}] += up.y;
    for (const Pose::Channel scale : {kScaleX, kScaleY}) {
      // Tends towards 1 but does not reach it: a lift of 40 in the figure's units takes off 40 /
      // 200 = 0.2, one of 160 takes off a half.
      pose.numbers[{Figure::kGround, scale}] -= up.Length() / (up.Length() + kHalfShadowHeight);
    }
  }
  return pose;
}

}  // namespace pack
