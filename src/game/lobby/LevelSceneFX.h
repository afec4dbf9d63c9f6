#pragma once

#include "game/player/Reasons.h"

namespace game {

/// Flies gains to the lobby's counters, and credits them.
class LevelSceneFX final : public Component {
 public:
  static inline Ref<LevelSceneFX> Instance;

  void AddGold(double /*num*/, OutputWay /*way*/) {}  // TODO:
  void AddDiamond(int /*num*/, OutputWay /*way*/) {}  // TODO:
};

}  // namespace game
