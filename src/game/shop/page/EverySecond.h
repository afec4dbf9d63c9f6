#pragma once

#include "game/Game.h"

namespace game {

/// Gathers the frames' time into ticks of one second.
class EverySecond {
 public:
  /// Call it once a frame.
  bool Tick() {
    gathered += Time::Delta();
    if (gathered < 1) return false;
    gathered -= 1;
    return true;
  }

 private:
  float gathered = 0;
};

}  // namespace game
