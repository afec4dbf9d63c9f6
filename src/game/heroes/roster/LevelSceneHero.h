#pragma once

#include "game/Game.h"

namespace game {

/// The lobby's strip of heroes.
class LevelSceneHero final : public Component {
 public:
  static inline Ref<LevelSceneHero> Instance;

  void RefreshHeroView() {}  // TODO:
};

}  // namespace game
