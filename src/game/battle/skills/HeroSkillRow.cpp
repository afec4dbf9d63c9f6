/*
 * Finds cells and rows of the skill tables from the player's saved level, a follower kind or a
 * skill id.
 */
#include "game/battle/skills/HeroSkillRow.h"

#include "game/player/NumberHelper.h"
#include "game/player/records/SharedRecords.h"

namespace game {
namespace {

constexpr int kFollowerStages = 4;
/// The one skill whose cooldown shortens with its level.
constexpr int kCallToArms = 5000;

}  // namespace

SkillType SkillTypeOf(const HeroSkillRow& row) { return static_cast<SkillType>(row.Int(HeroSkillType::TypeIndex)); }

const std::string& CellAtPlayersLevel(const HeroSkillRow& row) {
  // At level 3 this reads the column SkillLevel3.
  return row[Str("SkillLevel", saved::HeroSkillLevel(row.Int(HeroSkillType::SkillID)).Get())];
}

DataConfigStage::RowType StageSkillRow(CharacterProfession follower) {
  // Each kind takes up four rows, counted from 1, so value 2 gives 2 * 4 + 1 = row 9.
  return DataConfigStage::Row(ValueOf(follower) * kFollowerStages + 1);
}

int GetSkillCDTime(int skillId) {
  const auto row = DataHeroSkill::Row(skillId);
  if (skillId != kCallToArms) return row.Int(HeroSkillType::CDTime);
  // The cooldown is the second figure of the level's cell: 30 in "5|30".
  return NumberHelper::ToInteger(Split(CellAtPlayersLevel(row), '|')[1]);
}

}  // namespace game
