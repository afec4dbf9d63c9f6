#pragma once

#include "game/shell/windows/UIManager.h"

namespace game {

/// Plays the opening of a level chest.
class TreasureChestWindow final : public UIWindowBase {
 public:
  void InitTreasureChest(ChestTyep /*type*/, bool /*isADEnd*/) {}  // TODO:
};

}  // namespace game
