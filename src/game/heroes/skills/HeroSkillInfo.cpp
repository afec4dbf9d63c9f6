/*
 * Fills a small panel from one row of the skill table, with the description at the skill's saved
 * level, so a change of level shows only after InitSkillInfo runs again.
 */
#include "game/heroes/skills/HeroSkillInfo.h"

#include "game/heroes/skills/HeroSkills.h"

namespace game {

REGISTER_COMPONENT(HeroSkillInfo);

void HeroSkillInfo::Bind(Binder& bind) {
  BIND_FIELDS(nameText, typeText, infoText, CDText);
  BIND_OPTIONAL_FIELDS(skillIcon);
  BIND_OPTIONAL_HANDLERS(OnClickNull);
}

void HeroSkillInfo::InitSkillInfo(int skillID) {
  const auto skill = DataHeroSkill::Row(skillID);
  const bool isActive = skill.Int(HeroSkillType::TypeIndex) == 1;
  nameText->SetText(skill[HeroSkillType::Name]);
  typeText->SetText(isActive ? "主动技能" : "被动技能");
  CDText->SetText("冷却时间：" + (isActive ? skill[HeroSkillType::CDTime] + "秒" : "无冷却"));
  infoText->SetText(HeroSkills::Describe(skill));
  // The icon is bound as optional, so it may be null.
  if (skillIcon) skillIcon->SetSprite(HeroSkills::IconOf(skill));
}

}  // namespace game
