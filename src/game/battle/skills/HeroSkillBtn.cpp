/*
 * Shows a hero skill's icon and cooldown and passes a press on to the hero. It keeps no timer of
 * its own but asks the skill for the time left each frame.
 */
#include "game/battle/skills/HeroSkillBtn.h"

#include "game/battle/units/Character.h"
#include "game/tables/SkillTables.h"

namespace game {

REGISTER_COMPONENT(HeroSkillBtn);

void HeroSkillBtn::Bind(Binder& bind) {
  BIND_FIELDS(skillIcon, cdIcon, cdObj, cdText);
  BIND_HANDLERS(UseSkill);
}

void HeroSkillBtn::InitSkill(Ref<Character> newHero, Ref<CharacterSkill> newSkill) {
  const Sprite icon("Skill/SkillIcon/" + DataHeroSkill::Row(newSkill->skillID)[HeroSkillType::LightImg]);
  skillIcon->SetSprite(icon);
  cdIcon->SetSprite(icon);
  hero = std::move(newHero);
  skill = std::move(newSkill);
}

void HeroSkillBtn::OnFrame() {
  // Until InitSkill has run there is no cooldown to show.
  if (!skill) return;
  const float left = skill->GetCD();
  cdObj->SetActive(left > 0);
  if (left > 0) cdText->SetText(Format("{0:F1}", left));
}

void HeroSkillBtn::UseSkill() {
  if (hero && skill && skill->SkillIsReady()) hero->UseSkill(skill->skillID);
}

}  // namespace game
