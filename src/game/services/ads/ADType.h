#pragma once

#include "game/Game.h"

namespace game {

/// The placements of rewarded videos.
NAMED_ENUM(ADType, None, ADChest1, ADChest2, ADChest3, ADChest3AddSpeed, ADDiamond, ADDebris, ADBuyGold, ADGem,
           ADChestBox, ADCardBag, ADLuckDraw, ADZhanHun, ADDoubleReward, ADDoubleHeroReward, ADUnlockSoldier1,
           ADUnlockSoldier2, ADUnlockSoldier3, ADUnlockSoldier4, ADUnlockSoldier5, ADUpSoldierRandom, ADUnlockHero,
           ADWin, ADFail, ADLife, ADOffline, ADChest1Replay, ADChest2Replay, UnLockStage, ADSigninDay, RandomTeam,
           AddBattleNum, BuyGem1, BuyGem2, BuyGem3, BuyGem4, BuyGem5, BuyGem6, BuyGrow1, BuyGrow2, BuyGrow3, BuyGrow4,
           BuyGrow5, BuyGrow6, BuyForage1, BuyForage2, BuyGold1, BuyGold2, BuyGold3, BuyXinshouGift, BuyDayGift,
           BuyZhuHouLing, BuyStage1, BuyStage2, BuyStage3, BuyStage4, BuyStage5, BuyStage6, FreeCoin, DayTask,
           DefenceBuff, ShopSale, DefenceRevive, Melee, MeleeDouble);

}  // namespace game
