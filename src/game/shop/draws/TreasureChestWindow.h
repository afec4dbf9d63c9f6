#pragma once

#include "game/shell/windows/UIManager.h"

namespace game {

/// Plays the opening of a level chest.
class TreasureChestWindow final : public UIWindowBase {
 public:
  void ChestReplay(ChestTyep /*type*/) {}  // TODO:
  static inline Ref<TreasureChestWindow> Instance;
  void InitTreasureChest(ChestTyep /*type*/, bool /*isADEnd*/) {}  // TODO:
};

}  // namespace game
