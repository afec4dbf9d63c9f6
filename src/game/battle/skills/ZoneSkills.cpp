// The heroes' skills that wear down whoever stands in a zone.

#include "engine/render/Particles.h"
#include "game/battle/skills/HeroTrigger.h"
#include "game/battle/skills/SkillPhysicsTrigger.h"
#include "game/battle/units/Effects.h"

namespace game {
namespace {

/// What these share: how long they last, and the share of its remaining life that each strike takes from an enemy.
class ZoneTrigger : public HeroTrigger {
 protected:
  void Read(const List<float>& fixed, const List<float>& levelled) override {
    duration = fixed[0];
    share = levelled[0];
  }

  float duration = 0;
  float share = 0;
};

/// A zone that stays where it was cast, and strikes once a second.
class LastingZone : public ZoneTrigger {
 protected:
  LastingZone(const char* castClip, const char* zonePath) : clip(castClip), path(zonePath) {}

  void OnBegin(const SkillData& data) override {
    Play(data, {clip, 0.8F});
    AddSkilFXObj(data, path, data.m_Character->Position());
  }

 private:
  bool OnStep(const SkillData& data) override {
    if (IsBeatDue(1)) StrikeZone(data, share);
    return Elapsed() > duration;
  }

  const char* clip;
  const char* path;
};

/// A mire.
struct Skill_SiMaYi_1 final : LastingZone {
  Skill_SiMaYi_1() : LastingZone("skill_1", "FX/Skill_new/simayi/vfx_simayi_skill_01") {}

  void OnBegin(const SkillData& data) override {
    Logger::Info(" 使用泥泞之地 ");
    LastingZone::OnBegin(data);
  }
};

/// A fall of peach blossom.
struct Skill_XiaoQiao_1 final : LastingZone {
  Skill_XiaoQiao_1() : LastingZone("skill_3", "FX/Skill_new/xiaoqiao/vfx_XiaoQiao_skill01") {}
};

/// The eight trigrams.
struct Skill_ZGL_1 final : LastingZone {
  Skill_ZGL_1() : LastingZone("skill_1", "FX/Skill_new/zhugeliang/ZGL_skill_1") {}
};

/// A sea of fire.
struct Skill_ZhouYu_1 final : LastingZone {
  Skill_ZhouYu_1() : LastingZone("skill_1", "FX/Skill_new/zhouyu/vfx_zhouyu_shouji_skill_01") {}
};

/// A whirl of petals that flies ahead, and strikes in every frame.
class Skill_DC_1 final : public ZoneTrigger {
  static constexpr float kLaunchDelay = 0.2F;
  static constexpr float kSpeed = 15;

  void OnBegin(const SkillData& data) override {
    Play(data, {"skill_1", 0.5F});
    PlayEffect("FX/Skill_new/diaochan/dc_skill_1_shifa", data.m_Character->Position(), 1);
  }

  bool OnStep(const SkillData& data) override {
    if (!Zone() && Elapsed() >= kLaunchDelay) Launch(data);
    StrikeZone(data, share);
    if (const auto zone = Zone()) zone->SetPosition(zone->Position() + zone->Forward() * (kSpeed * Time::Delta()));
    return Elapsed() > duration;
  }

  void OnEnd(const SkillData&) override {
    if (Zone()) PlayEffect("FX/Skill_new/diaochan/dc_skill_1_hit", Zone()->Position(), 1);
  }

  void Launch(const SkillData& data) {
    const Character& caster = *data.m_Character;
    AddSkilFXObj(data, "FX/Skill_new/diaochan/dc_skill_1", caster.shootPosition->Position())
        .SetRotation(caster.GetNode().Rotation());
  }
};

/// A flood that strikes once, as the caster lands. The cast is over at once; the flood has a life of its own.
class Skill_GuanYu_4 final : public ZoneTrigger {
  static constexpr float kStrikeDelay = 0.6F;
  static constexpr float kSeconds = 1.6F;

  void OnBegin(const SkillData& data) override {
    const Character& caster = *data.m_Character;
    Play(data, {"skill_2", kSeconds});
    const Ref<SkillPhysicsTrigger> zone =
        AddSkilFXObj(data, "FX/Skill_new/guanyu/vfx_guanyu_skill_04", caster.Position(), kSeconds);
    zone->GetNode().SetRotation(caster.GetNode().Rotation());
    zone->After(kStrikeDelay, [zone, data, share = share] { StrikeZone(zone, data, share); });
  }
};

/// Speed for the team; and each of the caster's next blows also hits the enemies that the zone has gathered since the
/// one before, so the first only places it.
class Skill_GuanYu_3 final : public HeroTrigger {
  static constexpr int kStrengthenedAttacks = 3;

  void Read(const List<float>& fixed, const List<float>& levelled) override {
    duration = fixed[0];
    speedBonus = levelled[0];
  }

  void OnBegin(const SkillData& data) override {
    if (!data.m_TeamManager) return;
    data.m_TeamManager->SetTeamSpeedUp(speedBonus, true, duration);
    data.m_Character->strengthenAttackCount = kStrengthenedAttacks;
  }

  bool OnStep(const SkillData& data) override {
    if (std::exchange(data.m_Character->AttackOnceBegin, false)) Splash(data);
    return Elapsed() > duration;
  }

  void OnEnd(const SkillData& data) override { data.m_Character->strengthenAttackCount = 0; }

  void Splash(const SkillData& data) {
    const Character& caster = *data.m_Character;
    const Vec3 spot = caster.currentTarget ? caster.currentTarget->Position() : caster.Position();
    if (!Zone()) AddSkilFXObj(data, "FX/Skill_new/guanyu/vfx_guanyu_skill_03", spot);
    Zone()->SetPosition(spot);
    for (const auto& particles : Zone()->GetAllInChildren<Particles>()) particles->Play();
    for (const auto& enemy : EnemiesInZone(data)) enemy->Hit(caster.GetDamage(), nullptr, data.m_TeamManager);
  }

  float duration = 0;
  float speedBonus = 0;
};

}  // namespace

REGISTER_SKILL_TRIGGER(Skill_SiMaYi_1);
REGISTER_SKILL_TRIGGER(Skill_XiaoQiao_1);
REGISTER_SKILL_TRIGGER(Skill_ZGL_1);
REGISTER_SKILL_TRIGGER(Skill_ZhouYu_1);
REGISTER_SKILL_TRIGGER(Skill_DC_1);
REGISTER_SKILL_TRIGGER(Skill_GuanYu_3);
REGISTER_SKILL_TRIGGER(Skill_GuanYu_4);

}  // namespace game
