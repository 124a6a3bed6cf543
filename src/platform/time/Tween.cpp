/*
 * Moves numbers of an object from where they stand to a goal as the clock advances. Animate puts a
 * TweenTask in the runtime's list and hands back a weak Tween, whose chained calls edit the task
 * while it is live. Advance first starts the tasks whose delay is over, which reads their start
 * values, and then steps the started ones through ProgressAt and Seek. Seek relies on that start,
 * so Finish starts a waiting task before it jumps to the end.
 */
#include "platform/time/Tween.h"

#include <algorithm>

#include "platform/Runtime.h"

namespace platform {
namespace {

// Keeps rounding from adding a frame to a tween that lasts a whole number of them.
constexpr double kTolerance = 1e-6;

struct NodeProperty {
  double (Node::*get)() const;
  void (Node::*set)(double);
};

constexpr NodeProperty kX{&Node::X, &Node::SetX};
constexpr NodeProperty kY{&Node::Y, &Node::SetY};
constexpr NodeProperty kScaleX{&Node::ScaleX, &Node::SetScaleX};
constexpr NodeProperty kScaleY{&Node::ScaleY, &Node::SetScaleY};
constexpr NodeProperty kRotation{&Node::Rotation, &Node::SetRotation};
constexpr NodeProperty kAlpha{&Node::Alpha, &Node::SetAlpha};

// One number on its way: a node's property or a plain field.
struct Track {
  const NodeProperty* property = nullptr;
  double* field = nullptr;
  double from = 0;
  double goal = 0;

  bool IsSame(const Track& other) const {
    return property == other.property && field == other.field;
  }
  // The checked cast throws std::bad_cast when a property is tweened on a target that is no Node.
  // Start calls this for each track before Seek calls Set, so Set can do with a static cast.
  double Get(Object& target) const {
    return field ? *field : (dynamic_cast<Node&>(target).*property->get)();
  }
  void Set(Object& target, double value) const {
    if (field) {
      *field = value;
    } else {
      (static_cast<Node&>(target).*property->set)(value);
    }
  }
};

}  // namespace

struct TweenTask : Task {
  TweenTask(Object& target, double seconds, double now)
      : Task(&LiveCounts::tweens), target(&target), start(now), duration(seconds) {}

  void Move(const NodeProperty& property, double goal) {
    tracks.push_back({.property = &property, .goal = goal});
  }

  // The first test also covers a duration of 0, which would otherwise divide 0 by 0. Before the
  // start the result is 0; half a second into a duration of 2 it is 0.25.
  double ProgressAt(double now) const {
    return now - start + kTolerance >= duration ? 1 : std::max(0.0, (now - start) / duration);
  }

  // The last step writes the goal itself, so the end is exact whatever the easing returns for 1.
  // From 10 to 20, an eased part of 0.75 gives 17.5.
  void Seek(double progress) {
    const double part = easing(progress);
    for (const Track& track : tracks) {
      track.Set(*target, progress < 1 ? track.from + (track.goal - track.from) * part : track.goal);
    }
    if (onStep) onStep(progress);
    // onStep may have stopped the tween, and then the completion must not run. Otherwise the tween
    // ends first, so that its completion already finds it inactive.
    if (progress < 1 || !IsLive()) return;
    End();
    if (then) then();
  }

  Object* target;  // only valid while the tween is live
  double start;
  double duration;
  int framesToWait = 0;
  bool started = false;
  std::vector<Track> tracks;
  Easing easing = ease::QuadOut;
  Handler<double> onStep;
  Handler<> then;
};

template <class F>
Tween& Tween::Edit(F edit) {
  if (const auto task = task_.lock(); task && task->IsLive()) edit(*task);
  return *this;
}

Tween& Tween::X(double x) {
  return Edit([&](TweenTask& task) { task.Move(kX, x); });
}

Tween& Tween::Y(double y) {
  return Edit([&](TweenTask& task) { task.Move(kY, y); });
}

Tween& Tween::Position(Point position) { return X(position.x).Y(position.y); }

Tween& Tween::ScaleX(double scale) {
  return Edit([&](TweenTask& task) { task.Move(kScaleX, scale); });
}

Tween& Tween::ScaleY(double scale) {
  return Edit([&](TweenTask& task) { task.Move(kScaleY, scale); });
}

Tween& Tween::Rotation(double degrees) {
  return Edit([&](TweenTask& task) { task.Move(kRotation, degrees); });
}

Tween& Tween::Alpha(double alpha) {
  return Edit([&](TweenTask& task) { task.Move(kAlpha, alpha); });
}

Tween& Tween::Value(double& field, double goal) {
  return Edit([&](TweenTask& task) { task.tracks.push_back({.field = &field, .goal = goal}); });
}

Tween& Tween::Ease(Easing easing) {
  return Edit([&](TweenTask& task) { task.easing = std::move(easing); });
}

Tween& Tween::Delay(double seconds) {
  return Edit([&](TweenTask& task) { task.start += seconds; });
}

Tween& Tween::DelayFrames(int frames) {
  return Edit([&](TweenTask& task) { task.framesToWait = frames; });
}

Tween& Tween::SetDuration(double seconds) {
  return Edit([&](TweenTask& task) {
    // Moves the start so that the progress stays the same: 0.5 s into 2 s is 0.25, so a new
    // duration of 4 s puts the start 1 s back. This must come before the new duration is stored,
    // because ProgressAt still needs the old one.
    if (task.started) task.start = Now() - task.ProgressAt(Now()) * seconds;
    task.duration = seconds;
  });
}

Tween& Tween::OnStep(Handler<double> handler) {
  return Edit([&](TweenTask& task) { task.onStep = std::move(handler); });
}

Tween& Tween::Then(Handler<> handler) {
  return Edit([&](TweenTask& task) { task.then = std::move(handler); });
}

Tween& Tween::OwnedBy(Object& owner) {
  if (const auto task = task_.lock()) owner.Own(task);
  return *this;
}

bool Tween::IsActive() const {
  const auto task = task_.lock();
  return task && task->IsLive();
}

void Tween::Stop() const {
  if (const auto task = task_.lock()) task->End();
}

void Tween::Finish() const {
  if (IsActive()) TheRuntime().GetTweens().Finish(*task_.lock());
}

Tween Animate(Object& target, double seconds) {
  return TheRuntime().GetTweens().Add(target, seconds, Now());
}

std::vector<Tween> TweensOf(const Object& target) { return TheRuntime().GetTweens().Of(target); }

bool IsTweening(const Object& target) { return !TweensOf(target).empty(); }

void StopTweens(const Object& target) {
  for (const Tween& tween : TweensOf(target)) tween.Stop();
}

void FinishTweens(const Object& target) {
  // The list is a snapshot: tweens that handlers add meanwhile are left running, and one that an
  // earlier handler stopped is passed over.
  for (const Tween& tween : TweensOf(target)) tween.Finish();
}

Tween Tweens::Add(Object& target, double seconds, double now) {
  const auto& task = tweens_.emplace_back(std::make_shared<TweenTask>(target, seconds, now));
  target.Own(task);
  return Tween(task);
}

std::vector<Tween> Tweens::Of(const Object& target) const {
  std::vector<Tween> found;
  for (const auto& tween : tweens_) {
    if (tween->IsLive() && tween->target == &target) found.emplace_back(tween);
  }
  return found;
}

void Tweens::Advance(double now) {
  std::erase_if(tweens_, [](const auto& tween) { return !tween->IsLive(); });
  // Handlers may add tweens and so reallocate the list; the copy keeps both loops valid and the
  // tasks alive. Added tweens wait for the next call.
  const auto pass = tweens_;
  // All start before any steps, so that a tween that has been replaced cannot still complete.
  for (const auto& tween : pass) {
    if (tween->started || !tween->IsLive()) continue;
    if (tween->framesToWait > 0) {
      // The start moves along with the wait, so the tween begins at progress 0. A count of 1
      // starts in this same call, a count of 2 in the next.
      tween->start = now;
      if (--tween->framesToWait > 0) continue;
    }
    if (now + kTolerance >= tween->start) RunGuarded([&] { Start(*tween); });
  }
  for (const auto& tween : pass) {
    if (tween->started && tween->IsLive()) RunGuarded([&] { tween->Seek(tween->ProgressAt(now)); });
  }
}

void Tweens::Finish(TweenTask& tween) {
  if (!tween.started) Start(tween);
  tween.Seek(1);
}

void Tweens::Start(TweenTask& tween) {
  for (Track& track : tween.tracks) track.from = track.Get(*tween.target);
  const auto isTaken = [&](const Track& track) {
    return std::ranges::any_of(tween.tracks, [&](const Track& own) { return own.IsSame(track); });
  };
  // This tween's own started flag is still false unless it is set too early, so the loop passes
  // over it and it keeps its tracks. That is why the flag is set last.
  for (const auto& other : tweens_) {
    if (!other->started || other->target != tween.target) continue;
    // A tween without tracks, used just for its handlers, has nothing to erase and so is not ended
    // here.
    if (std::erase_if(other->tracks, isTaken) > 0 && other->tracks.empty()) other->End();
  }
  tween.started = true;
}

}  // namespace platform
