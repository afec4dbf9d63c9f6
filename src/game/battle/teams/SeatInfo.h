#pragma once

#include "game/Game.h"

namespace game {

NAMED_ENUM(SeatDirection, Left, Right, Center);

/// A seat of a vehicle. Only the centre seats stack in layers.
struct SeatInfo {
  int index = 0;
  int layer = 0;
  SeatDirection direction = SeatDirection::Left;
  Ref<Node> transform;
};

}  // namespace game
