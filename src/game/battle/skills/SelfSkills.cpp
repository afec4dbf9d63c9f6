// The heroes' skills that strengthen only the caster.

#include "game/battle/skills/HeroTrigger.h"

namespace game {
namespace {

/// Each use raises the critical chance further, and renews its time.
class Skill_GuanYu_2 final : public HeroTrigger {
  void Read(const List<float>& fixed, const List<float>& levelled) override {
    bonus = fixed[0];
    duration = levelled[0];
  }

  void OnBegin(const SkillData& data) override { data.m_Character->AddPassiveSkillCrit(bonus, duration, 1); }

  float bonus = 0;
  float duration = 0;
};

/// Each use raises the damage for good, up to a limit.
class Skill_ZGL_2 final : public HeroTrigger {
  void Read(const List<float>& fixed, const List<float>& levelled) override {
    bonus = fixed[0];
    limit = levelled[0];
  }

  void OnBegin(const SkillData& data) override { data.m_Character->AddPassiveSkillDamage(bonus, limit); }

  float bonus = 0;
  float limit = 0;
};

/// Multiplies the damage for a while, and with luck by more.
class Skill_ZhouYu_3 final : public HeroTrigger {
  static constexpr int kPercent = 100;

  void Read(const List<float>& fixed, const List<float>& levelled) override {
    chance = fixed[0];
    duration = fixed[1];
    luckyFactor = levelled[0];
    usualFactor = levelled[1] / kPercent;
  }

  void OnBegin(const SkillData& data) override {
    const bool isLucky = static_cast<float>(Random::Int(0, kPercent)) / kPercent < chance;
    data.m_Character->SetStrengthenDamagePer(isLucky ? luckyFactor : usualFactor, duration);
    data.m_Character->PlayOnBody("FX/Skill_new/zhouyu/vfx_zhouyu_shifang_skill03", 1);
  }

  float chance = 0, duration = 0, luckyFactor = 1, usualFactor = 1;
};

}  // namespace

REGISTER_SKILL_TRIGGER(Skill_GuanYu_2);
REGISTER_SKILL_TRIGGER(Skill_ZGL_2);
REGISTER_SKILL_TRIGGER(Skill_ZhouYu_3);

}  // namespace game
