#pragma once

#include "game/Game.h"

namespace game {

/// The lobby.
class LevelScene final : public Component {
 public:
  static inline Ref<LevelScene> Instance;

  void ChangePage(int /*index*/, bool /*init*/) {}               // TODO:
  void ScrollToPos(float /*x*/, float /*y*/, float /*time*/) {}  // TODO:

  void RefreshUserCoin() {}     // TODO:
  void RefreshUserDiamond() {}  // TODO:
  void RefreshUserLife() {}     // TODO:
};

}  // namespace game
