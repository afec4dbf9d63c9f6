#pragma once

#include "game/player/rewards/ChestTyep.h"
#include "game/shell/windows/UIWindowBase.h"

namespace game {

/// Plays the draw of an equipment chest.
class BuyEquipWindow final : public UIWindowBase {
 public:
  void InitTreasureChest(ChestTyep /*type*/) {}  // TODO:
};

}  // namespace game
