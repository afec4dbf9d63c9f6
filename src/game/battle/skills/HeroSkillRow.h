#pragma once

#include "game/battle/CharacterProfession.h"
#include "game/battle/units/CharacterSkill.h"
#include "game/tables/FollowerTables.h"
#include "game/tables/SkillTables.h"

namespace game {

using HeroSkillRow = DataHeroSkill::RowType;

SkillType SkillTypeOf(const HeroSkillRow& row);
/// The skill's figures at the level that the player has raised it to.
const std::string& CellAtPlayersLevel(const HeroSkillRow& row);
/// The row that holds the chance and the figure of a follower kind's skill: that of its first stage.
DataConfigStage::RowType StageSkillRow(CharacterProfession follower);

}  // namespace game
