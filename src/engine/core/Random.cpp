/*
 * Produces repeatable random numbers from a seeded 64-bit counter. The static functions share one
 * game stream, so a draw shifts all later ones. Weighted draws roll below the total and find the
 * roll in the running sum.
 */
#include "engine/core/Random.h"

#include "engine/core/Global.h"
#include "engine/core/Math.h"

namespace engine {
namespace {

struct GameStream : RandomStream {};

}  // namespace

// A counter, scrambled by two rounds of multiply and shift.
std::uint64_t RandomStream::Next() {
  std::uint64_t bits = state += 0x9E3779B97F4A7C15U;
  bits = (bits ^ bits >> 30U) * 0xBF58476D1CE4E5B9U;
  bits = (bits ^ bits >> 27U) * 0x94D049BB133111EBU;
  return bits ^ bits >> 31U;
}

int RandomStream::Int(int min, int max) {
  if (max <= min) return min;
  // Widened first, as the difference of two ints can overflow. An empty range has already returned
  // without advancing the stream.
  const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
  return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

float RandomStream::Float(float min, float max) {
  constexpr std::uint64_t kSteps = (1U << 24U) - 1;
  // Dividing by the largest masked value, not by 2^24, makes `max` reachable.
  const double fraction = static_cast<double>(Next() & kSteps) / kSteps;
  return static_cast<float>(min + (static_cast<double>(max) - min) * fraction);
}

void Random::Seed(std::uint64_t seed) { Global<GameStream>() = {RandomStream(seed)}; }
int Random::Int(int min, int max) { return Global<GameStream>().Int(min, max); }
float Random::Float(float min, float max) { return Global<GameStream>().Float(min, max); }

int WeightedIndex(const List<int>& weights, int roll) {
  std::int64_t sum = 0;
  for (int index = 0; index < weights.Count(); ++index) {
    sum += weights[index];
    // With weights 2, 0, 3, rolls 0 and 1 give position 0 and rolls 2 to 4 give position 2. A zero
    // weight is never chosen.
    if (sum > roll) return index;
  }
  return -1;
}

int Sum(const List<int>& values) {
  int sum = 0;
  for (const int value : values) sum = SaturatingAdd(sum, value);
  return sum;
}

int DrawWeighted(const List<int>& weights) { return WeightedIndex(weights, Random::Int(0, Sum(weights))); }

}  // namespace engine
