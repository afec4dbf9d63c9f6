#pragma once

#include "game/Game.h"

namespace game {

/// The lobby's war-soul strip.
class ZhanHun final : public Component {
 public:
  static inline Ref<ZhanHun> Instance;

  void RefreshItem() {}  // TODO:
};

}  // namespace game
