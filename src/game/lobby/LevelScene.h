#pragma once

#include "game/Game.h"

namespace game {

/// The lobby.
class LevelScene final : public Component {
 public:
  static inline Ref<LevelScene> Instance;

  void RefreshUserCoin() {}     // TODO:
  void RefreshUserDiamond() {}  // TODO:
  void RefreshUserLife() {}     // TODO:
};

}  // namespace game
