#pragma once

#include "game/Game.h"

namespace game {

/// The function buttons of the main screen.
NAMED_ENUM(FuncEnum, None, FirstGift, StageGift, DayGift, NewbieActivity, HeroGift, OptionalGift, GrowGift, ZhlBtn,
           TaskBtn, Wishing, Signin, Lottery, Welfare, Rank, Merge, Center, GodShop, GodLottery);

}  // namespace game
