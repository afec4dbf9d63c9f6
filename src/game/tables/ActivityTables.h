#pragma once

#include "game/tables/ConfigTable.h"

namespace game {

/// The odds of each daily battle mode's prize.
CONFIG_TABLE(Activity, NumberedRows(0, 3), ID, Type, Probability, Coins, Equip, Hero);

/// The matching wait and the levels that open the daily modes.
CONFIG_TABLE(ActivityConfig, ListedRows("A"), ID, MatchLevel, MatchTime1, MatchTime2, Speed1, Speed2,
             ActivityUnLockLevel0, ActivityUnLockLevel1, ActivityUnLockLevel2, ActivityUnLockLevel3);

/// Row A4 holds the level that opens the soaring leaderboard.
CONFIG_TABLE(ActivityTime, NumberedRows(1, 4), ID, Level, BeginTime, EndTime);

/// The offers of the lantern exchange.
CONFIG_TABLE(ActivityKongming, NumberedRows(1, 5), ID, ItemId, ItemNum, LimitCount, RewardID, RewardType, RewardNum);

/// The free and the paid reward of each level of the arena pass.
CONFIG_TABLE(ArenaReward, NumberedRows(1, 60), ID, Level, RewardType, RewardId, RewardNum, RewardUpType, RewardUpId,
             RewardUpNum);

/// The day's payments that each earn one more arena battle.
CONFIG_TABLE(ArenaCharge, NumberedRows(1, 12), ID, Amount);

/// The daily reward of each band of leaderboard places.
CONFIG_TABLE(RankReward, NumberedRows(1, 8), ID, Rank, Reward1, Reward2, Reward3);

}  // namespace game
