// The heroes' skills that strike once, for a multiple of the caster's damage.

#include "engine/physics/Physics.h"
#include "game/battle/skills/HeroTrigger.h"

namespace game {
namespace {

// How far to either side of the caster's facing a strike reaches, in degrees.
constexpr float kFrontHalf = 90;
constexpr float kAllRound = 180;

Units EnemiesAmong(const List<Ref<Collider>>& colliders, const Character& caster, float halfAngle) {
  Units enemies;
  for (const auto& collider : colliders) {
    const auto unit = Character::TeamMemberOf(*collider);
    if (!unit || unit->Tag() == caster.Tag()) continue;
    const Vec3 way = unit->Position() - caster.Position();
    if (AngleBetween(way, caster.GetNode().Forward()) < halfAngle) enemies.push_back(unit);
  }
  return enemies;
}

Units EnemiesInCone(const Character& caster, float radius, float halfAngle) {
  return EnemiesAmong(Physics::OverlapSphere(caster.Position(), radius, Layers::Mask("Character")), caster, halfAngle);
}

Units EnemiesInBox(const Character& caster, float radius, float halfAngle) {
  const Quat facing = caster.GetNode().Rotation();
  return EnemiesAmong(Physics::OverlapBox(caster.Position(), Vec3(radius), facing, Layers::Mask("Character")), caster,
                      halfAngle);
}

/// A normal blow, and `extra` times as much on top.
void Strike(Character& caster, const Units& enemies, float extra) {
  for (const auto& enemy : enemies) enemy->Hit((extra + 1) * caster.GetDamage(), caster, caster.teamManager);
}

/// What the strikes share: a reach, and the extra damage.
class StrikeTrigger : public HeroTrigger {
 protected:
  void Read(const List<float>& fixed, const List<float>& levelled) override {
    reach = fixed[0];
    extra = levelled[0];
  }

  void AttackByAngle(Character& caster, float halfAngle) const {
    Strike(caster, EnemiesInCone(caster, reach, halfAngle), extra);
  }

  /// Strikes the front half from where the caster stands once it has wound up.
  void AttackAfter(float windUp, Character& caster, const char* effect, float effectSeconds) const {
    caster.After(windUp, [&caster, effect, effectSeconds, reach = reach, extra = extra] {
      caster.PlayOnBody(effect, effectSeconds);
      Strike(caster, EnemiesInCone(caster, reach, kFrontHalf), extra);
    });
  }

  float reach = 0;
  float extra = 0;
};

/// A whirl that strikes all round.
class Skill_DW_1 final : public StrikeTrigger {
  void OnBegin(const SkillData& data) override {
    Play(data, {"skill_1", 0.35F});
    AttackByAngle(*data.m_Character, kAllRound);
    data.m_Character->PlayOnBody("FX/Skill_new/dianwei/dw_skill_1", 0.5F);
  }
};

/// A crescent slash to the front.
class Skill_GuanYu_1 final : public StrikeTrigger {
  void OnBegin(const SkillData& data) override {
    Play(data, {"skill_1", 0.6F});
    AttackByAngle(*data.m_Character, kFrontHalf);
    PlayBefore(*data.m_Character, "FX/Skill_new/guanyu/vfx_guanyu_skill01", 1.4F);
  }
};

/// A heavy sweep after a long wind-up.
class Skill_LB_1 final : public StrikeTrigger {
  void OnBegin(const SkillData& data) override {
    Play(data, {"skill_1", 1});
    AttackAfter(0.75F, *data.m_Character, "FX/Skill_new/lvbu/lvbu_skill_1", 0.5F);
  }
};

/// A fan of spear thrusts.
class Skill_ZhaoYun_1 final : public StrikeTrigger {
  void OnBegin(const SkillData& data) override {
    Play(data, {"skill_1", 0.8F});
    AttackAfter(0.2F, *data.m_Character, "FX/Skill_new/zhaoyun/zhaoyun_skill_1", 0.6F);
  }
};

/// A gust over the ground in front.
class Skill_XiaoQiao_3 final : public StrikeTrigger {
  void OnBegin(const SkillData& data) override {
    Character& caster = *data.m_Character;
    Play(data, {"skill_3", 0.8F});
    PlayBefore(caster, "FX/Skill_new/xiaoqiao/vfx_XiaoQiao_skill03_shifa", 1.4F);
    Strike(caster, EnemiesInBox(caster, reach, kFrontHalf), extra);
  }
};

/// Lightning all round, which stuns.
class Skill_SiMaYi_3 final : public StrikeTrigger {
  void Read(const List<float>& fixed, const List<float>& levelled) override {
    StrikeTrigger::Read(fixed, levelled);
    stunSeconds = levelled[1];
  }

  void OnBegin(const SkillData& data) override {
    Character& caster = *data.m_Character;
    Play(data, {"skill_3", 0.8F});
    PlayBefore(caster, "FX/Skill_new/simayi/vfx_SiMaYi_skill_04", 2);
    const Units enemies = EnemiesInBox(caster, reach, kAllRound);
    Strike(caster, enemies, extra);
    for (const auto& enemy : enemies) enemy->SetVertigoTime(stunSeconds);
  }

  float stunSeconds = 0;
};

}  // namespace

REGISTER_SKILL_TRIGGER(Skill_DW_1);
REGISTER_SKILL_TRIGGER(Skill_GuanYu_1);
REGISTER_SKILL_TRIGGER(Skill_LB_1);
REGISTER_SKILL_TRIGGER(Skill_ZhaoYun_1);
REGISTER_SKILL_TRIGGER(Skill_XiaoQiao_3);
REGISTER_SKILL_TRIGGER(Skill_SiMaYi_3);

}  // namespace game
