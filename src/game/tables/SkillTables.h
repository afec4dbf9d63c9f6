#pragma once

#include "game/tables/ConfigTable.h"

namespace game {

RowKeys HeroSkillRows();
/// Every skill but the one that has no levels.
RowKeys LevelledSkillRows();

/// Every hero skill by id, with its trigger and its figures at each level.
CONFIG_TABLE(HeroSkill, HeroSkillRows(), ID, Index, Quality, TypeIndex, BuffType, CharacterID, Name, CDTime,
             UnlockLevel, UnlockStage, LightImg, DesTxt, SkillID, SkillName, SkillLevel1, SkillLevel2, SkillLevel3,
             SkillLevel4, SkillLevel5, SkillLevel6, SkillLevel7, SkillLevel8, SkillLevel9, SkillLevel10, SkillStr);

/// The stones and coins that each level of a skill costs.
CONFIG_TABLE(SkillLevel, LevelledSkillRows(), ID, ItemID, ItemNum1, ItemNum2, ItemNum3, ItemNum4, ItemNum5, ItemNum6,
             ItemNum7, ItemNum8, ItemNum9, ItemNum10, CoinsNum1, CoinsNum2, CoinsNum3, CoinsNum4, CoinsNum5, CoinsNum6,
             CoinsNum7, CoinsNum8, CoinsNum9, CoinsNum10);

/// The stones that a chest monster drops, poorest row first.
CONFIG_TABLE(SkillStoneProbability, ListedRows("A10 A11 A12 A20 A21 A22"), ID, ItemID, Count, Weight);

}  // namespace game
