#pragma once

#include <deque>

#include "engine/render/Drawable.h"
#include "engine/render/Emitter.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// An emitter in the field. It starts afresh whenever it is shown.
class Particles final : public Drawable {
 public:
  void Bind(Binder& bind) override;
  void OnEnabled() override;
  void Draw(FieldFrame& frame) override;

  /// Starts afresh.
  void Play();

  Emitter emitter;
  /// Particles stay where they were born when the node moves on.
  bool leaveBehind = false;
  /// No model hides them.
  bool onTop = false;

 private:
  struct Visit {
    float time;
    Vec3 position;
  };

  void RecordPath(float time);
  Vec3 PositionAt(float time) const;

  float startTime = 0;
  std::uint64_t seed = 0;
  std::deque<Visit> path;
};

/// An emitter in a window, seen from the front at 100 design units to one of its own, in unscaled time.
class UiParticles final : public Graphic {
 public:
  UiParticles() { emitter.upright = true; }

  void Bind(Binder& bind) override;
  void OnEnabled() override { Play(); }
  void Paint(Painter& painter) override;

  /// Starts afresh.
  void Play();

  Emitter emitter;

 private:
  float startTime = 0;
  std::uint64_t seed = 0;
};

}  // namespace engine
