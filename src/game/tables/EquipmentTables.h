#pragma once

#include "game/tables/ConfigTable.h"

namespace game {

/// Every piece of equipment by id; a stage-up leads to the next id.
CONFIG_TABLE(ConfigEquip, NumberedRows(1, 37), ID, IconID, Item, Type, Quality, ExclusiveID, ExclusiveAttack,
             ExclusiveAttackUp, SuitID, SuitLife, SuitLifeUp, Life, LifeUp, Attack, AttackUp, Damage, DamageUp, Speed,
             SpeedUp, Recovery, ReceveryUp, LevelUpEquip, LevelUpDiamond, Info, SuitInfo, Probability);

/// The copies that each level of an obtainable piece costs; level n is column n.
CONFIG_TABLE(EquipLevel, NumberedRows(1, 29), ID, level1, level2, level3, level4, level5, level6, level7, level8,
             level9, level10, level11, level12, level13, level14, level15, level16, level17, level18, level19, level20);

}  // namespace game
