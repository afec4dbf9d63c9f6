#pragma once

#include "game/Game.h"

namespace game {

/// The lobby's strip of buttons.
class LevelSceneBtn final : public Component {
 public:
  void ADChest3SpeedCallback() {}  // TODO:
  static inline Ref<LevelSceneBtn> Instance;
};

}  // namespace game
