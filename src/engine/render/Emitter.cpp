/*
 * Computes each particle directly from a seed, its number and its age, so no state passes from one
 * frame to the next. `Evaluate` finds the emissions that may still be alive and gives each
 * particle a random stream of its own, from which `MakeParticle` draws birth, motion and looks.
 * The order of those draws decides the result, so moving one changes existing effects. `Reach` and
 * `LargestSize` bound the same formulas and must follow them.
 */
#include "engine/render/Emitter.h"

#include "engine/core/Random.h"
#include "engine/scene/Binder.h"

namespace engine {
namespace {

/// No more than these show for one burst or stream, whatever is asked.
constexpr int kMostParticles = 512;
/// Bursts and streams with no more alive than these are the effect's body, and are never thinned.
constexpr float kFewParticles = 4;

float Within(RandomStream& random, Vec2 range) { return range.x + (range.y - range.x) * random.Float(0, 1); }
float Most(Vec2 range) { return std::max(std::abs(range.x), std::abs(range.y)); }

/// Where a particle is born, in a volume of radius 1, and the way outwards from there.
struct Birth {
  Vec3 place, direction;
};

/// `share` spreads the particles of a burst evenly round a circle.
Birth DrawBirth(const Emitter& emitter, RandomStream& random, float share) {
  const float angle = (share - 0.5F) * emitter.arc * kDegToRad;
  Vec3 direction(std::sin(angle), 0, std::cos(angle));
  if (emitter.upright) std::swap(direction.y, direction.z);
  switch (emitter.from) {
    case EmitFrom::Ring: return {direction, direction};
    // The square root spreads particles evenly over the area: a draw of 0.25 gives radius 0.5,
    // which encloses a quarter of the disc.
    case EmitFrom::Disc: return {direction * std::sqrt(random.Float(0, 1)), direction};
    case EmitFrom::Box: return {{random.Float(-1, 1), random.Float(-1, 1), random.Float(-1, 1)}, direction};
    case EmitFrom::Sphere:
    case EmitFrom::Dome: break;
  }
  // Evenly drawn heights cover a sphere's surface evenly. The direction is made anew, so `upright`
  // doesn't turn a sphere or dome.
  const float height = random.Float(emitter.from == EmitFrom::Dome ? 0 : -1, 1);
  direction = Vec3(std::sin(angle), 0, std::cos(angle)) * std::sqrt(1 - height * height) + kUp * height;
  return {direction * std::cbrt(random.Float(0, 1)), direction};
}

void Move(const Emitter& emitter, const Birth& birth, float speed, Particle& particle) {
  const float age = particle.age, left = std::exp(-emitter.drag * age);
  const Vec3 launch = birth.direction * speed + emitter.velocity, fall = kUp * (-emitter.gravity * age);
  // Drag makes the launch speed decay exponentially, and this is its integral; without drag that
  // would divide by zero. Gravity isn't dragged: 10 for 2 seconds gives a falling speed of 20 and
  // a drop of 20.
  particle.position = birth.place * emitter.extent + launch * (emitter.drag > 0 ? (1 - left) / emitter.drag : age);
  particle.position += fall * (age / 2);
  particle.velocity = launch * left + fall;
  if (emitter.orbit == 0) return;
  const Vec3 axis = emitter.upright ? kForward : kUp;
  const Quat turn = AngleAxis(emitter.orbit * age, axis);
  particle.position = turn * particle.position;
  // The cross product needs the position already turned by the line above, so the two can't be
  // swapped.
  particle.velocity = turn * particle.velocity + glm::cross(axis, particle.position) * (emitter.orbit * kDegToRad);
}

/// Particle `index` of a burst of `count`, or with a count of 1 of a stream; nothing once its life is over.
std::optional<Particle> MakeParticle(const Emitter& emitter, RandomStream random, float age, int index, int count) {
  const float life = Within(random, emitter.life);
  // Past this check `life` is above zero, so `t` can be divided out and stays below 1.
  if (age < 0 || age >= life) return std::nullopt;
  Particle particle{.age = age};
  const float t = age / life, share = (static_cast<float>(index) + random.Float(0, 1)) / static_cast<float>(count);
  const Birth birth = DrawBirth(emitter, random, share);
  Move(emitter, birth, Within(random, emitter.speed), particle);
  particle.size = SampleEvenly(emitter.sizes, t, 1) * (1 - emitter.vary * random.Float(0, 1));
  particle.roll = Within(random, emitter.roll);
  particle.roll += Within(random, emitter.spin) * age;
  particle.color = SampleEvenly(emitter.colors, t, {}) * Color{1, 1, 1, SampleEvenly(emitter.alphas, t, 1)};
  // Drawn last, so that adding a palette leaves the particle's other values as they were.
  if (!emitter.palette.empty())
    particle.color = particle.color * emitter.palette[random.Int(0, emitter.palette.Count())];
  return particle;
}

// The volley fills the upper 32 bits and the index the lower, so no two particles share a number.
RandomStream StreamOf(std::uint64_t seed, int volley, int index) {
  const std::uint64_t number = (static_cast<std::uint64_t>(volley) << 32U) + static_cast<std::uint64_t>(index);
  return RandomStream(RandomStream(seed).Next() ^ RandomStream(number).Next());
}

// Keeps about four alive: 100 at a density of 0.01 are scaled by 0.04, which leaves 4.
float Thinned(float amount, float alive, float density) {
  return alive <= kFewParticles ? amount : amount * std::max(density, kFewParticles / alive);
}

/// The first and last of the emissions, `interval` apart, whose particles may live at `time`.
std::pair<int, int> LiveEmissions(const Emitter& emitter, float time, float interval) {
  // One below the largest int, so that `++volley` in the caller's loop can pass it without
  // overflow.
  int last = std::min(FloorToInt(time / interval), std::numeric_limits<int>::max() - 1);
  // Nothing is emitted at the very end: a duration of 1 at intervals of 0.25 stops with number 3,
  // at 0.75.
  if (emitter.duration > 0) last = std::min(last, CeilToInt(emitter.duration / interval) - 1);
  return {std::max({0, CeilToInt((time - Most(emitter.life)) / interval), last - kMostParticles}), last};
}

}  // namespace

void Emitter::Bind(Binder& bind) {
  BIND_PROPERTIES(shape, sprite, burst, every, rate, delay, duration, life);
  BIND_PROPERTIES(from, extent, arc, upright, speed, velocity, gravity, drag, orbit);
  BIND_PROPERTIES(sizes, vary, aspect, colors, palette, alphas, roll, spin, facing, additive);
}

void Emitter::Evaluate(float time, std::uint64_t seed, float density,
                       const std::function<void(const Particle&)>& visit) const {
  time -= delay;
  if (time < 0) return;
  const auto emit = [&](int volley, float interval, int count) {
    const float age = time - static_cast<float>(volley) * interval;
    for (int index = 0; index < count; ++index) {
      if (const auto made = MakeParticle(*this, StreamOf(seed, volley, index), age, index, count)) visit(*made);
    }
  };
  const auto asked = static_cast<float>(std::min(burst, kMostParticles));
  const auto [firstBurst, lastBurst] = every > 0 ? LiveEmissions(*this, time, every) : std::pair(0, 0);
  for (int volley = firstBurst; volley <= lastBurst; ++volley)
    emit(volley, every, RoundToInt(Thinned(asked, asked, density)));
  if (rate <= 0) return;
  // A stream's particles have index 0 in their volley, so with the same seed they would repeat the
  // first particle of each burst.
  seed = ~seed;
  // Rate times the longest life is how many live at once: 40 a second for 0.5 seconds make 20, and
  // a density of 0.5 then halves the rate.
  const float interval = 1 / Thinned(rate, rate * Most(life), density);
  const auto [first, last] = LiveEmissions(*this, time, interval);
  for (int volley = first; volley <= last; ++volley) emit(volley, interval, 1);
}

bool Emitter::IsOver(float time) const {
  const bool goesOn = rate > 0 || every > 0;
  return (!goesOn || duration > 0) && time > delay + (goesOn ? duration : 0) + Most(life);
}

float Emitter::LargestSize() const { return (sizes.empty() ? 1 : std::ranges::max(sizes)) * std::max(1.0F, aspect); }

// With drag, flight can't exceed 1 / drag, the limit of the integral in `Move`: a drag of 2 gives
// 0.5. Orbiting turns about the origin, so it adds nothing.
float Emitter::Reach() const {
  const float longest = Most(life), flight = drag > 0 ? std::min(longest, 1 / drag) : longest;
  return Length(extent) + (Most(speed) + Length(velocity)) * flight + std::abs(gravity) * longest * longest / 2 +
         LargestSize();
}

// The first call moves `shape` into the sprite's path and empties it; a sprite that is already set
// wins.
const Sprite& Emitter::Picture() {
  if (!sprite && !shape.empty()) sprite = "FX/Shapes/" + std::exchange(shape, {});
  return sprite;
}

}  // namespace engine
