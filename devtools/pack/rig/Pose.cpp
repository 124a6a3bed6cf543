/*
 * Combines poses in three ways: Merge replaces what the other pose names, Add lays it on top by a
 * weight, and Mix blends between two. Numbers and pulls are summed by weight, while mirrors,
 * bends, views, looks and orders cannot be halved and switch over whole.
 */
#include "pack/rig/Pose.h"

#include <algorithm>

namespace pack {
namespace {

template <class Map>
void Override(Map& map, const Map& other) {
  for (const auto& [key, value] : other) map[key] = value;
}

void OverrideChoices(Pose& pose, const Pose& other) {
  Override(pose.mirrors, other.mirrors);
  Override(pose.bendsForward, other.bendsForward);
  Override(pose.views, other.views);
  Override(pose.looks, other.looks);
  Override(pose.orders, other.orders);
}

void Accumulate(Pose::Reach& sum, const Pose::Reach& reach, double weight) {
  if (weight == 0) return;
  sum.say += reach.say * weight;
  for (const auto& [bone, pull] : reach.pulls) {
    Pose::Pull& total = sum.pulls[bone];
    total.weight += pull.weight * weight;
    total.weightedOffset = total.weightedOffset + pull.weightedOffset * weight;
  }
}

void Accumulate(Pose& sum, const Pose& pose, double weight) {
  for (const auto& [channel, number] : pose.numbers) sum.numbers[channel] += number * weight;
  // Even at weight 0 this creates the limb's entry, so a limb that either pose names stays named.
  for (const auto& [limb, reach] : pose.reaches) Accumulate(sum.reaches[limb], reach, weight);
}

}  // namespace

double Pose::Number(int bone, Channel channel) const {
  const auto found = numbers.find({bone, channel});
  return found == numbers.end() ? 0 : found->second;
}

void Pose::Merge(const Pose& other) {
  Override(numbers, other.numbers);
  Override(reaches, other.reaches);
  OverrideChoices(*this, other);
}

void Pose::Add(const Pose& other, double weight) {
  for (const auto& [channel, number] : other.numbers) numbers[channel] += number * weight;
  const double share = std::clamp(weight, 0.0, 1.0);
  for (const auto& [limb, reach] : other.reaches) {
    Reach sum;
    // The pose beneath keeps what the new reach does not claim: with a say of 0.5 at full weight,
    // half of its pulls remain. Only the share is clamped; the numbers above also take negative
    // weights.
    Accumulate(sum, reaches[limb], 1 - reach.say * share);
    Accumulate(sum, reach, share);
    reaches[limb] = sum;
  }
  if (weight >= 0.5) OverrideChoices(*this, other);
}

Pose Mix(const Pose& from, const Pose& to, double t) {
  Pose mixed;
  Accumulate(mixed, from, 1 - t);
  Accumulate(mixed, to, t);
  OverrideChoices(mixed, t < 0.5 ? from : to);
  return mixed;
}

}  // namespace pack
