#pragma once

#include "game/tables/ConfigTable.h"

namespace game {

RowKeys SoundRows();

/// The constants of a match and the unlock levels of a few lobby pages.
CONFIG_TABLE(GameData, ListedRows("A"), ID, MoveSpeed, AddLife, AddDamage, GameTime, GameScaleBox, ScaleTime,
             ScaleSpeed, ScaleSize, AIAttackNeedSoldIerNum, AIAttackNeedSoldlerP, Wide, High, MaxLife, GameEndGold,
             UnLockGeneral, UnLockShop, UnLockSkill, UnLockActivity, GuidAddLevel, AddLevel, PKLevel, UnLockSoldier2,
             UnLockSoldier3, UnLockSoldier4, UnLockSoldier5, SoldierLevelTime_10, SoldierLevelTime_20,
             SoldierLevelTime_30, SoldierLevelTime_40, SoldierLevelTime_50);

/// How every team's vehicle drives, and how far it recruits and fights.
CONFIG_TABLE(CarConfig, ListedRows("C1"), ID, MoveSpeed, RotateSpeed, AcctSpeed, RecruitRadius, AttackRadius);

/// The keys of the common sounds.
CONFIG_TABLE(ConfigAudio, SoundRows(), ID, Name);

/// The set-up of a match at each player level.
CONFIG_TABLE(ConfigLevel, NumberedRows(1, 100), ID, SortScores, AITeamID, Buff, ViceGeneralProb, SoldierInterval,
             SoldierNum, RandomSoldierNum, SoldierProportion, AIProportion, BaseCoin, TitleProportion);

/// The nicknames of computer opponents.
CONFIG_TABLE(ConfigName, NumberedRows(1, 5902), ID, Name1);

/// How common each follower kind is.
CONFIG_TABLE(ConfigSoldierProbability, NumberedRows(0, 4), ID, Probability);

/// The behaviour profiles of computer teams; chances are per mille.
CONFIG_TABLE(AI_A, NumberedRows(1, 10), ID, IsAttack, AttackByFC, AttackBySoldierNum, AttactP, FleeP, UnAttackP,
             FleeAttackP);

/// The behaviour profiles by grade of opponent.
CONFIG_TABLE(AI_Level, NumberedRows(1, 7), ID, AI);

/// The heroes and follower levels of the computer teams, weakest first.
CONFIG_TABLE(AI_Team, NumberedRows(1, 700), ID, HeroID, HeroLevel, SoldierLevel);

}  // namespace game
