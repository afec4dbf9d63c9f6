// The followers' stage skills. Only the giant's is ever set off in a battle.

#include "game/battle/skills/AbstractSkillTrigger.h"
#include "game/battle/teams/TeamManager.h"
#include "game/battle/units/Character.h"

namespace game {
namespace {

/// A trigger with at most one figure, from the follower stage table.
class FollowerTrigger : public AbstractSkillTrigger {
 public:
  void Init(const std::string& args) final { figure = TryParseFloat(Split(args, '|')[0]).value_or(0); }

 protected:
  float DamageFactor() const { return figure * 100; }

  float figure = 0;
};

/// Throws a hit back at the attacker.
class Skill_xb_1 final : public FollowerTrigger {
  void OnBegin(const SkillData& data) override {
    if (!data.m_AttackCharacter) return;
    data.m_AttackCharacter->Hit(data.m_HitDamage * DamageFactor(), data.m_Character, data.m_TeamManager);
    data.m_Character->PlayBackHurt();
  }
};

/// A shot that does no damage itself, and whose skill waits for it to land.
class ShotTrigger : public FollowerTrigger {
 protected:
  void Shoot(const SkillData& data, const std::string& path, const std::string& hitPath) {
    // The shot may outlive this cast, so each has an outcome of its own.
    struck = std::make_shared<std::optional<Ref<Character>>>();
    data.m_Character->PlayRemoteAttack(path, hitPath, [outcome = struck](const auto& unit) { *outcome = unit; });
  }

  bool HasLanded() const { return struck->has_value(); }
  /// None when the target was lost.
  Ref<Character> Victim() const { return struck->value_or(nullptr); }

 private:
  std::shared_ptr<std::optional<Ref<Character>>> struck;
};

/// A shot that sets its target burning.
class Skill_xb_2 final : public ShotTrigger {
  static constexpr float kBurnSeconds = 3;

  void OnBegin(const SkillData& data) override {
    burnStart.reset();
    Shoot(data, "FX/Skill_new/vfx_huojian", "FX/Attack/jian_boom");
  }

  bool OnStep(const SkillData& data) override {
    if (!Victim()) return HasLanded();
    if (!burnStart) {
      burnStart = Elapsed();
      RestartBeat();
      Victim()->PlayOnBody("FX/Skill_new/vfx_huojian_buff", kBurnSeconds);
    }
    const auto& caster = data.m_Character;
    if (IsBeatDue(1)) Victim()->Hit(caster->GetDamage() * DamageFactor(), caster, data.m_TeamManager);
    return Elapsed() - *burnStart > kBurnSeconds;
  }

  std::optional<float> burnStart;
};

/// A short dash ahead.
class Skill_xb_3 final : public FollowerTrigger {
  static constexpr float kSeconds = 0.1F;
  static constexpr float kSpeed = 25;
  static constexpr float kLongestStep = 5;

  void OnBegin(const SkillData& data) override {
    heading = data.m_Character->GetNode().Forward();
    data.m_Character->PlayOnBody("FX/Skill_new/vfx_tujin", 0.3F);
  }

  bool OnStep(const SkillData& data) override {
    Node& unit = data.m_Character->GetNode();
    unit.SetPosition(unit.Position() + heading * std::min(kLongestStep, kSpeed * Time::Delta()));
    return Elapsed() > kSeconds;
  }

  /// Kept, since a unit on foot turns back to its place at once.
  Vec3 heading{0};
};

/// A shot that slows its target.
class Skill_xb_4 final : public ShotTrigger {
  static constexpr float kSlowSeconds = 2;

  void OnBegin(const SkillData& data) override { Shoot(data, "FX/Attack/huoqiu_dandao", "FX/Attack/huoqiu_boom"); }

  bool OnStep(const SkillData&) override {
    if (Victim()) Victim()->SetMoveSpeedDown(figure, kSlowSeconds);
    return HasLanded();
  }
};

/// A stamp that stuns the enemies standing round.
class Skill_xb_5 final : public FollowerTrigger {
  static constexpr float kStunDelay = 0.1F;
  static constexpr float kStunSeconds = 1;
  static constexpr float kSeconds = 3;

  void OnBegin(const SkillData& data) override {
    AddSkilFXObj(data, "FX/Skill_new/vfx_xuanyun", data.m_Character->Position());
    isUse = false;
  }

  bool OnStep(const SkillData& data) override {
    if (Elapsed() > kStunDelay && !std::exchange(isUse, true)) {
      for (const auto& enemy : EnemiesInZone(data)) enemy->SetVertigoTime(kStunSeconds);
    }
    return Elapsed() > kSeconds;
  }

  bool isUse = false;
};

}  // namespace

REGISTER_SKILL_TRIGGER(Skill_xb_1);
REGISTER_SKILL_TRIGGER(Skill_xb_2);
REGISTER_SKILL_TRIGGER(Skill_xb_3);
REGISTER_SKILL_TRIGGER(Skill_xb_4);
REGISTER_SKILL_TRIGGER(Skill_xb_5);

}  // namespace game
