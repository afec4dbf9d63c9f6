#pragma once

#include <cstdint>

#include "engine/core/List.h"

namespace engine {

/// A seedable stream of numbers that is the same on every machine.
class RandomStream {
 public:
  explicit RandomStream(std::uint64_t seed = 1) : state(seed) {}

  std::uint64_t Next();
  /// Excludes `max`; gives `min` when `max <= min`.
  int Int(int min, int max);
  /// Includes both ends.
  float Float(float min, float max);

 private:
  std::uint64_t state;
};

/// The game's own stream. Drawing code keeps a stream of its own, so that it never changes a match.
struct Random {
  static void Seed(std::uint64_t seed);
  /// Excludes `max`; gives `min` when `max <= min`.
  static int Int(int min, int max);
  /// Includes both ends.
  static float Float(float min, float max);
  template <class T>
  static T Pick(const List<T>& items) {
    return items[Int(0, items.Count())];
  }
};

/// The first position at which the running sum of `weights` exceeds `roll`, or -1.
int WeightedIndex(const List<int>& weights, int roll);
int Sum(const List<int>& values);
/// A position drawn in proportion to its weight, or -1 when they are all 0.
int DrawWeighted(const List<int>& weights);

}  // namespace engine
