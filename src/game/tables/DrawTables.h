#pragma once

#include "game/tables/ConfigTable.h"

namespace game {

RowKeys ScriptedDrawRows();
RowKeys ChestContentRows();
RowKeys LuckyWheelRows();

/// The bundles that an equipment chest draws, weighted by player level.
CONFIG_TABLE(EquipProbability, NumberedRows(1, 87), ID, EquipID, Desc, Count, Weight1, Weight2, Weight3, Weight4,
             WeightPay);

/// The bundles of fragments that a card bag draws, weighted by player level.
CONFIG_TABLE(HeroProbability, NumberedRows(1, 50), ID, HeroID, Desc, Count, Weight1, Weight2, Weight3, Weight4,
             WeightPay);

/// The fixed results of chosen draws, by kind of draw and its lifetime count.
CONFIG_TABLE(ChestProbability, ScriptedDrawRows(), ID, EquipProbabilityID, HeroProbabilityID);

/// The cards of the three level chests.
CONFIG_TABLE(ConfigBox, ChestContentRows(), ID, BoxType, RewardType, ItemID, Weight, QualityWeight);

/// The cards of the two three-card bags.
CONFIG_TABLE(ConfigCardBag, NumberedRows(1, 14), ID, CardType, RewardType, Quality, Weight);

/// The lucky wheel's slots (A, C, E) and milestone boxes (B, D, F) in its three weeks.
CONFIG_TABLE(ActivityLuckyDraw, LuckyWheelRows(), ID, RewardType, RewardId, Num, Des);

/// The slots of the god-hero wheel.
CONFIG_TABLE(GodHeroLottery, NumberedRows(1, 24), ID, RewardType, RewardId, RewardNum, IsGod, Weight);

/// The price and return of each of the well's wishes.
CONFIG_TABLE(ActivityWishing, NumberedRows(1, 7), ID, ConsumeNum, DisPlayNum, RealityNum);

}  // namespace game
