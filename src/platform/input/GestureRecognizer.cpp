/*
 * Reduces all fingers to one grip, their centre and spread, and reports how it differs from the
 * last grip kept. Pressing or releasing a finger measures afresh, so only movement in between
 * counts.
 */
#include "platform/input/GestureRecognizer.h"

#include <cmath>

namespace platform {

// A finger that comes or goes shifts the centre without being a movement.
void GestureRecognizer::Press(int finger, Point position) {
  fingers_[finger] = position;
  last_ = Measure();
}

void GestureRecognizer::Release(int finger) {
  fingers_.erase(finger);
  last_ = Measure();
  if (fingers_.empty()) underWay_ = false;
}

std::optional<GestureEvent> GestureRecognizer::Move(int finger, Point position) {
  const auto found = fingers_.find(finger);
  // Fingers that were not pressed are ignored, such as a mouse moving with no button down.
  if (found == fingers_.end() || found->second == position) return std::nullopt;
  found->second = position;

  const Grip grip = Measure();
  const Point offset = grip.center - last_.center;
  // The last grip is kept here, so small moves add up: with a slop of 8, two moves of 5 pixels one
  // way give one report of 10.
  if (!underWay_ && offset.Length() + std::abs(grip.spread - last_.spread) < slop_) {
    return std::nullopt;
  }
  underWay_ = true;
  // A single finger has no spread, so its scale stays 1. Two fingers going from 100 to 150 pixels
  // apart have spreads of 50 and 75, which gives 1.5.
  const double scale = grip.spread > 0 && last_.spread > 0 ? grip.spread / last_.spread : 1;
  last_ = grip;
  return GestureEvent{grip.center, offset, scale};
}

GestureRecognizer::Grip GestureRecognizer::Measure() const {
  Grip grip;
  if (fingers_.empty()) return grip;
  const double share = 1.0 / static_cast<double>(fingers_.size());
  for (const auto& [finger, position] : fingers_) grip.center = grip.center + position * share;
  for (const auto& [finger, position] : fingers_) {
    grip.spread += (position - grip.center).Length() * share;
  }
  return grip;
}

}  // namespace platform
