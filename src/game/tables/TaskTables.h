#pragma once

#include "game/tables/ConfigTable.h"

namespace game {

/// What the daily tasks count: A1 nothing, A2 follower, A3 hero, A4 skill and A5 equipment upgrades, A6 wheel spins,
/// A7 defence runs, A8 duels, A9 superior card bags, A10 violet chests, A11 ads, A12 payments.
NAMED_ENUM(DayTaskKey, A1, A2, A3, A4, A5, A6, A7, A8, A9, A10, A11, A12);

/// The text, target and points of each daily task.
KEYED_CONFIG_TABLE(DayTask, ID, Title, TargetNum, Score, UnLockLevel);

/// What the newbie tasks count: T1 to T5 upgrades of each follower, T6 hero, T7 equipment and T8 skill upgrades,
/// T9 summons, T10 ads, T11 payments, T12 matches, T13 duels, T14 defence runs, T15 superior card bags,
/// T16 violet chests, T17 wheel spins, T18 nothing.
NAMED_ENUM(NewbieTaskKey, T1, T2, T3, T4, T5, T6, T7, T8, T9, T10, T11, T12, T13, T14, T15, T16, T17, T18);

/// The text of each newbie counter, and the lobby page where it is earned.
KEYED_CONFIG_TABLE(NewbieTask, ID, Title, JumpId);

/// The newbie tasks of the first seven login days; a day's rows stand together.
CONFIG_TABLE(NewbieGrowth, NumberedRows(1, 70), ID, Day, TaskId, TargetNum, Score, RewardID, RewardType, RewardNum);

/// The milestones of the newbie points track.
CONFIG_TABLE(NewbieTotalScore, NumberedRows(1, 5), ID, TotalScore, RewardID, RewardType, RewardNum);

/// Tasks (A1 draws, A2 defence runs, A3 ads, A4 duels), milestones (B) and gifts (G).
NAMED_ENUM(ActivityMergeKey, A1, A2, A3, A4, B1, B2, B3, B4, G1, G2, G3, G4, G5, G6);

/// The server-merge activity's tasks, milestones and gifts.
KEYED_CONFIG_TABLE(ActivityMerge, ID, Title, TargetNum, Score, JumpId, RewardID, RewardType, RewardNum);

/// The rewards of four weeks of sign-ins.
CONFIG_TABLE(ConfigSignin, NumberedRows(1, 28), ID, Day, RewardID, RewardType, RewardNum);

}  // namespace game
