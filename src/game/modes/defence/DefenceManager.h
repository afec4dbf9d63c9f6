#pragma once

#include "game/Game.h"

namespace game {

/// Runs the defence mode.
class DefenceManager final : public Component {
 public:
  void RevivePlayer() {}  // TODO:
  static inline Ref<DefenceManager> Instance;
};

}  // namespace game
