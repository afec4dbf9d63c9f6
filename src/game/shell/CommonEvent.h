#pragma once

#include "game/Game.h"

namespace game {

/// The lobby's events on the `EventBus`; none has arguments.
NAMED_ENUM(CommonEvent, HeroSkillItemRefresh, BuyZhlSuccess, BuyDayGift, BuyGrowGift, BuyFirstGift, BuyAdVip,
           NewbieActivityRed, FuncBtns, BuyGodHero);

}  // namespace game
