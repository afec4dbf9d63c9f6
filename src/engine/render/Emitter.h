#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/ui/Sprite.h"

namespace engine {

class Binder;

NAMED_ENUM(EmitFrom, Sphere, Dome, Disc, Ring, Box);
NAMED_ENUM(ParticleFacing, Camera, Ground, Stretch, Upright);

/// One particle at one moment, in its emitter's space.
struct Particle {
  Vec3 position, velocity;
  float size = 1, roll = 0, age = 0;
  Color color;
};

/// Describes a stream of particles. Each follows from its number and the time alone, so nothing is simulated.
/// A `Vec2` is a range to draw from, and a `List` a curve over the particle's life. See docs/models.md.
struct Emitter {
  void Bind(Binder& bind);
  /// Visits the particles that live `time` seconds after the start; `density` thins out the many.
  void Evaluate(float time, std::uint64_t seed, float density, const std::function<void(const Particle&)>& visit) const;
  /// How far from the emitter a particle can show.
  float Reach() const;
  /// The most that a particle measures across.
  float LargestSize() const;
  bool IsOver(float time) const;
  const Sprite& Picture();

  std::string shape = "glow";
  Sprite sprite;
  int burst = 0;
  float every = 0;
  float rate = 0;
  float delay = 0;
  float duration = 0;
  Vec2 life{0.5F};

  EmitFrom from = EmitFrom::Sphere;
  Vec3 extent{0};
  float arc = 360;
  /// Discs, rings and orbits stand in the x-y plane instead of lying flat.
  bool upright = false;
  Vec2 speed{0};
  Vec3 velocity{0};
  float gravity = 0;
  float drag = 0;
  float orbit = 0;

  List<float> sizes{1};
  float vary = 0;
  float aspect = 1;
  List<Color> colors{Color{}};
  List<Color> palette;
  List<float> alphas{1, 1, 0};
  Vec2 roll{0};
  Vec2 spin{0};
  ParticleFacing facing = ParticleFacing::Camera;
  bool additive = false;
};

/// The value at `t`, from 0 to 1, of evenly spaced keys.
template <class T>
T SampleEvenly(const List<T>& keys, float t, const std::type_identity_t<T>& fallback) {
  if (keys.Count() < 2) return keys.empty() ? fallback : keys[0];
  const float place = Clamp01(t) * static_cast<float>(keys.Count() - 1);
  const int index = std::min(ToInt(place), keys.Count() - 2);
  return Lerp(keys[index], keys[index + 1], place - static_cast<float>(index));
}

}  // namespace engine
