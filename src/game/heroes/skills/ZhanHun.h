#pragma once

#include "game/Game.h"

namespace game {

/// The lobby's war-soul strip.
class ZhanHun final : public Component {
 public:
  int getPosition() const { return 0; }  // TODO:
  static inline Ref<ZhanHun> Instance;

  void RefreshItem() {}  // TODO:
};

}  // namespace game
