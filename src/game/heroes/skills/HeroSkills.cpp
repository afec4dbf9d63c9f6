/*
 * Joins the skill tables with the saved level to give descriptions and prices. The level is part
 * of the column name: the figures come from the column of the level described, the price from that
 * of the level to be bought.
 */
#include "game/heroes/skills/HeroSkills.h"

#include "game/player/NumberHelper.h"
#include "game/player/records/SharedRecords.h"

namespace game {

List<HeroSkills::Row> HeroSkills::Of(CharacterProfession hero) {
  auto rows = DataHeroSkill::Rows();
  std::erase_if(rows, [hero](const Row& row) { return row.Int(HeroSkillType::CharacterID) != ValueOf(hero); });
  return rows;
}

int HeroSkills::LevelOf(const Row& skill) { return saved::HeroSkillLevel(skill.Int(HeroSkillType::SkillID)).Get(); }

std::string HeroSkills::FormatSkillDesc(const std::string& format, const List<std::string>& values) {
  // There is room for four values, so a longer list would write past the end.
  List<float> figures(4);
  for (int index = 0; index < values.Count(); ++index) {
    const float value = NumberHelper::ToFloat(values[index]);
    // 0.25 becomes 25, while 1 stays 1 and is not read as 100 percent.
    figures[index] = value < 1 ? value * 100 : value;
  }
  return Format(format, figures[0], figures[1], figures[2], figures[3]) + "\n";
}

std::string HeroSkills::Describe(const Row& skill) {
  return FormatSkillDesc(skill[HeroSkillType::DesTxt], FiguresAt(skill, LevelOf(skill)));
}

SkillPrice::SkillPrice(const HeroSkills::Row& skill) {
  const auto prices = DataSkillLevel::Row(skill.Key());
  // At level 3 the price comes from ItemNum4 and CoinsNum4. At level 10 the next is still 10, so a
  // price does not prove that a level is left to buy.
  const int next = HeroSkills::NextLevelOf(skill);
  stone = ParseEnum<ItemKey>(prices[SkillLevelType::ItemID]);
  stones = NumberHelper::ToInteger(prices[Str("ItemNum", next)]);
  coins = NumberHelper::ToDouble(prices[Str("CoinsNum", next)]);
}

}  // namespace game
