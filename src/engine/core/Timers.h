#pragma once

#include "engine/core/Event.h"

namespace engine {

using TimerId = int;
enum class TimeKind { Scaled, Unscaled };

/// Timers that belong to no component. One fires at most once a frame and drops the excess.
struct Timers {
  static TimerId After(float seconds, Action callback, TimeKind kind = TimeKind::Scaled);
  static TimerId Every(float seconds, Action callback, TimeKind kind = TimeKind::Scaled);
  static bool Exists(TimerId id);
  static void Destroy(TimerId id);
  /// Runs no callbacks.
  static void DestroyAll();
};

}  // namespace engine
