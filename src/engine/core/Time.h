#pragma once

#include <cstdint>

#include "engine/core/Event.h"

namespace engine {

/// Frame time, in seconds.
struct Time {
  static constexpr float kPhysicsStep = 0.02F;

  /// Scaled time since start.
  static float Now();
  /// Scaled length of this frame; `kPhysicsStep` during a physics step.
  static float Delta();
  static float UnscaledNow();
  static float UnscaledDelta();
  static std::int64_t FrameCount();
  static float Scale();
  static void SetScale(float scale);
  static int TargetFrameRate();
  static void SetTargetFrameRate(int framesPerSecond);
};

/// The moments of a frame at which the engine's services run, in order.
enum class Phase {
  Input,
  Physics,  ///< In each physics step, after the components' own.
  Navigation,
  Timers,
  Routines,
  Tweens,
  Animation,
  AfterFrame,  ///< After the late steps.
  EndOfFrame,
  Layout,  ///< After deferred destruction and any scene switch.
  Count,
};

/// Runs `step`, guarded, in that phase of every frame until shutdown.
void AtPhase(Phase phase, Action step);

namespace detail {

struct FrameClock {
  double now = 0, unscaledNow = 0;
  float delta = 0, unscaledDelta = 0, scale = 1;
  std::int64_t frame = 0;
  int targetFrameRate = 60;
};

void RunPhase(Phase phase);

}  // namespace detail
}  // namespace engine
