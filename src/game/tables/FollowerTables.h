#pragma once

#include "game/tables/ConfigTable.h"

namespace game {

/// The fixed figures of each follower kind.
CONFIG_TABLE(SoldiersConfig, NumberedRows(0, 4), ID, Name, Damage, Life, AttackSpeed, AttackRang, Gold, UnLockLevel,
             UnLockSkillLevel, AddProperty);

/// The follower stages and their skills: stage s of kind k is row 4k + s.
CONFIG_TABLE(ConfigStage, NumberedRows(1, 20), ID, Profession, UnLockLevel, UpStageLevel, Stage, Attack, Life,
             SkillInfo, Damage, Probability, UnLockSkillStage, Debris);

/// A follower's attack at each level; kind k is column k + 1.
CONFIG_TABLE(SoldierAttack, NumberedRows(1, 6001), ID, AttackWarrior, AttackArcher, AttackKnight, AttackMage,
             AttackGiant);

/// A follower's life at each level; kind k is column k + 1.
CONFIG_TABLE(SoldierLife, NumberedRows(1, 6001), ID, LifeWarrior, LifeArcher, LifeKnight, LifeMage, LifeGiant);

/// The price of a follower's step out of each level; only an empty `CDTime` means no break.
CONFIG_TABLE(SoldierLevel, NumberedRows(1, 6001), ID, CoinWarrior, CoinArcher, CoinKnight, CoinMage, CoinGiant, GemUp,
             BreakUp, CDTime);

}  // namespace game
