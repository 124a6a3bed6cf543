// Tweens move numbers of an object over time:
//   Animate(logo, 0.4).Alpha(0).Delay(1).Then([logo] { logo->RemoveFromParent(); });
#pragma once

#include <memory>
#include <vector>

#include "platform/lifetime/Handler.h"
#include "platform/lifetime/Object.h"
#include "platform/time/Ease.h"

namespace platform {

class Node;
struct Point;
struct TweenTask;

// Names a tween, to describe it or to stop it; once the tween has ended, nothing here has effect.
// A tween ends with its target. When its delay is over it reads its start values and takes its
// properties away from the target's running tweens; one that is left with none is stopped.
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::weak_ptr<TweenTask> task) : task_(std::move(task)) {}

  // Where a node's properties are to go.
  Tween& X(double x);
  Tween& Y(double y);
  Tween& Position(Point position);
  Tween& ScaleX(double scale);
  Tween& ScaleY(double scale);
  Tween& Scale(double scale) { return ScaleX(scale).ScaleY(scale); }
  Tween& Rotation(double degrees);
  Tween& Alpha(double alpha);
  // The same for a field of the target.
  Tween& Value(double& field, double goal);

  // The default is ease::QuadOut.
  Tween& Ease(Easing easing);
  // Delays count from the moment the tween was made.
  Tween& Delay(double seconds);
  Tween& DelayFrames(int frames);
  // A running tween keeps the progress it has made.
  Tween& SetDuration(double seconds);
  // Runs after every step, and is offered the linear progress, 0 to 1.
  Tween& OnStep(Handler<double> handler);
  Tween& Then(Handler<> handler);
  // Makes it end with this object too, for handlers that point at more than the target.
  Tween& OwnedBy(Object& owner);

  // Also while it waits for its delay.
  bool IsActive() const;
  // Leaves the properties where they stand, without the completion.
  void Stop() const;
  // Jumps to the end, with the completion.
  void Finish() const;

 private:
  template <class F>
  Tween& Edit(F edit);

  std::weak_ptr<TweenTask> task_;
};

Tween Animate(Object& target, double seconds);

// The target's active tweens, oldest first.
std::vector<Tween> TweensOf(const Object& target);
bool IsTweening(const Object& target);
void StopTweens(const Object& target);
void FinishTweens(const Object& target);

// The runtime's list of tweens.
class Tweens {
 public:
  Tween Add(Object& target, double seconds, double now);
  std::vector<Tween> Of(const Object& target) const;
  void Advance(double now);
  void Finish(TweenTask& tween);

 private:
  void Start(TweenTask& tween);

  std::vector<std::shared_ptr<TweenTask>> tweens_;
};

}  // namespace platform
