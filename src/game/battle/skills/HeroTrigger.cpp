/*
 * Turns two cells of a hero skill's row into lists of numbers and hands them to the subclass's
 * Read, which picks them by position.
 */
#include "game/battle/skills/HeroTrigger.h"

#include "game/battle/skills/HeroSkillRow.h"
#include "game/battle/units/Effects.h"
#include "game/player/NumberHelper.h"

namespace game {
namespace {

List<float> Figures(std::string_view cell) {
  List<float> figures;
  // "0.5|3" gives 0.5 and 3, in the cell's order.
  for (const auto& item : Split(cell, '|')) figures.push_back(NumberHelper::ToFloat(item));
  return figures;
}

}  // namespace

void HeroTrigger::Init(const std::string& rowKey) {
  const auto row = DataHeroSkill::Row(rowKey);
  Read(Figures(row[HeroSkillType::SkillStr]), Figures(CellAtPlayersLevel(row)));
}

void HeroTrigger::PlayBefore(const Character& caster, const std::string& path, float seconds) {
  PlayEffect(path, caster.Position(), seconds)->SetRotation(caster.GetNode().Rotation());
}

}  // namespace game
