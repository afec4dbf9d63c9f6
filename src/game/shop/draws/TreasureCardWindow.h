#pragma once

#include "game/player/rewards/ChestTyep.h"
#include "game/shell/windows/UIWindowBase.h"

namespace game {

/// Plays the opening of a three-card bag.
class TreasureCardWindow final : public UIWindowBase {
 public:
  void InitCardBag(ChestTyep /*type*/) {}  // TODO:
};

}  // namespace game
