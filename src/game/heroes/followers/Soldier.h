#pragma once

#include "game/Game.h"

namespace game {

/// The lobby's follower page.
class Soldier final : public Component {
 public:
  static inline Ref<Soldier> Instance;

  void UpSoldier() {}  // TODO:
};

}  // namespace game
