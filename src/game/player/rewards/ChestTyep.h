#pragma once

#include "game/Game.h"

namespace game {

/// Which chest or card bag a draw window opens.
NAMED_ENUM(ChestTyep, Chest1, Chest2, Chest3, Diamond, Debris, CardBag1, CardBag2, CardBag3, CardBagAD, BuyEquip1,
           BuyEquip2, BuyEquip3, BuyEquipAD);

}  // namespace game
