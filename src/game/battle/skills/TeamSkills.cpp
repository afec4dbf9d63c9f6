// The heroes' skills that strengthen or enlarge the whole team.

#include "engine/nav/NavAgent.h"
#include "engine/ui/Joystick.h"
#include "game/battle/match/GameManager.h"
#include "game/battle/match/GameView.h"
#include "game/battle/skills/HeroTrigger.h"
#include "game/modes/defence/DefenceManager.h"

namespace game {
namespace {

constexpr const char* kGuardEffect = "FX/Skill_new/zhaoyun/zhaoyun_skill_3";

/// A buff with a fixed duration, and a bonus that grows with the skill's level.
class TimedBonus : public HeroTrigger {
 protected:
  void Read(const List<float>& fixed, const List<float>& levelled) override {
    duration = fixed[0];
    bonus = levelled[0];
  }

  float duration = 0;
  float bonus = 0;
};

/// Part of every hit on the team heals instead.
class Skill_CaoCao_1 final : public TimedBonus {
  void OnBegin(const SkillData& data) override {
    Play(data, {"skill_3", 0.5F});
    AddSkilFXObj(data, "FX/Skill_new/caocao/vfx_caocao_skill01_shifa", data.m_Character->Position());
    if (data.m_TeamManager) data.m_TeamManager->SetTeamHuiXue(bonus, true, duration);
  }

  bool OnStep(const SkillData&) override { return Elapsed() > duration; }
};

/// Speed for the team.
class Skill_DW_3 final : public TimedBonus {
  void OnBegin(const SkillData& data) override {
    if (data.m_TeamManager) data.m_TeamManager->SetTeamSpeedUp(bonus, true, duration);
    data.m_Character->PlayOnBody(kGuardEffect, duration);
  }
};

/// Speed and attack speed for the team.
class Skill_ZhaoYun_2 final : public TimedBonus {
  void OnBegin(const SkillData& data) override {
    Play(data, {"skill_2", 0.5F});
    data.m_TeamManager->SetSkillAddAttackSpeed(bonus, duration, false);
    data.m_TeamManager->SetTeamSpeedUp(bonus, true, duration);
  }

  bool OnStep(const SkillData&) override { return Elapsed() > duration; }
};

/// Attack speed for the team: more of it for a share of the caster's life, while it has enough to pay.
class Skill_CaoCao_3 final : public HeroTrigger {
  void Read(const List<float>& fixed, const List<float>& levelled) override {
    threshold = fixed[0];
    cost = fixed[1];
    duration = fixed[2];
    paidBonus = levelled[0];
    freeBonus = levelled[1];
  }

  void OnBegin(const SkillData& data) override {
    Character& caster = *data.m_Character;
    Play(data, {"skill_3", 0.5F});
    const bool pays = caster.life / caster.maxLife > threshold;
    if (pays) caster.DelLife(caster.life * cost);
    data.m_TeamManager->SetSkillAddAttackSpeed(pays ? paidBonus : freeBonus, duration, true);
  }

  float threshold = 0, cost = 0, duration = 0, paidBonus = 0, freeBonus = 0;
};

/// A shield whose duration grows with the skill's level.
class Invincibility : public HeroTrigger {
 protected:
  void Read(const List<float>&, const List<float>& levelled) override { duration = levelled[0]; }

  float duration = 0;
};

/// Shields the team's hero.
class Skill_DC_3 final : public Invincibility {
  void OnBegin(const SkillData& data) override {
    Play(data, {"skill_3", 0.5F});
    data.m_Character->PlayOnBody("FX/Skill_new/diaochan/dc_skill_3", duration);
    data.m_TeamManager->SetHeroWudi(duration);
  }
};

/// Shields every present member.
class Skill_ZhaoYun_3 final : public Invincibility {
  void OnBegin(const SkillData& data) override {
    data.m_Character->PlayOnBody(kGuardEffect, duration);
    data.m_TeamManager->SetWudiList(data.m_TeamManager->characters, duration);
  }
};

/// Calls followers: free ones in a match, and members in the defence mode.
class Skill_ZGL_3 final : public HeroTrigger {
  void Read(const List<float>&, const List<float>& levelled) override { count = CeilToInt(levelled[0]); }

  void OnBegin(const SkillData& data) override {
    Play(data, {"skill_3", 0.8F});
    PlayBefore(*data.m_Character, "FX/Skill_new/diaochan/dc_skill_2", 1);
    for (int made = 0; made < count; ++made) {
      if (GameManager::Instance) GameManager::Instance->CreateCharacter(data.m_Character->Position());
      const auto defence = DefenceManager::Instance;
      if (defence) defence->CreateCharacter(defence->MyTeam->Position(), defence->MyTeam);
    }
  }

  int count = 0;
};

/// More damage for the team while it faces exactly one other. It lasts as long as its caster.
class Skill_LB_2 final : public HeroTrigger {
  static constexpr float kCheckInterval = 0.5F;

  void Read(const List<float>&, const List<float>& levelled) override { bonus = levelled[0]; }

  void OnBegin(const SkillData& data) override { AddBodyFx(data, "FX/Skill_new/lvbu/lvbu_skill_4"); }

  bool OnStep(const SkillData& data) override {
    const auto& team = data.m_TeamManager;
    if (!IsBeatDue(kCheckInterval) || !team) return false;
    team->ClearSkillAddDamage();
    if (team->AIWarnTeam.Count() == 1) team->SetSkillAddDamage(team->characters, bonus);
    return false;
  }

  void OnEnd(const SkillData& data) override {
    if (data.m_TeamManager) data.m_TeamManager->ClearSkillAddDamage();
  }

  float bonus = 0;
};

/// The team charges ahead, out of the player's hands, and then deals more damage for a while.
class Skill_LB_3 final : public HeroTrigger {
  static constexpr float kMoveTime = 0.5F;
  static constexpr float kDistance = 10;
  static constexpr float kSpeedBonus = 2;
  static constexpr float kBound = 55;

  void Read(const List<float>&, const List<float>& levelled) override {
    bonus = levelled[0];
    duration = levelled[1];
  }

  void OnBegin(const SkillData& data) override {
    data.m_Character->PlayOnBody("FX/Skill_new/lvbu/lvbu_skill_3", duration);
    const auto& team = data.m_TeamManager;
    if (!team) return;
    isDashing = true;
    EnableJoystick(false);
    team->SetTeamSpeedUp(kSpeedBonus, true, kMoveTime);
    team->SetSkillAddDamage(team->characters, bonus);
  }

  bool OnStep(const SkillData& data) override {
    if (Elapsed() <= kMoveTime && data.m_TeamManager) {
      Dash(*data.m_TeamManager);
    } else {
      EndDash(data.m_TeamManager);
    }
    return Elapsed() > duration;
  }

  void OnEnd(const SkillData& data) override {
    EndDash(data.m_TeamManager);
    if (data.m_TeamManager) data.m_TeamManager->ClearSkillAddDamage();
  }

  static void Dash(TeamManager& team) {
    team.m_Agent->SetEnabled(false);
    Node& node = team.GetNode();
    const Vec3 place = node.LocalPosition() + node.Forward() * (kDistance / kMoveTime * Time::Delta());
    node.SetLocalPosition({Clamp(place.x, -kBound, kBound), place.y, Clamp(place.z, -kBound, kBound)});
    team.ChangeState(EnemyState::PlayerMove);
  }

  void EndDash(const Ref<TeamManager>& team) {
    if (!std::exchange(isDashing, false)) return;
    EnableJoystick(true);
    if (!team) return;
    team->ChangeState(EnemyState::PlayerStop);
    team->m_Agent->SetEnabled(true);
  }

  static void EnableJoystick(bool enabled) {
    if (GameView::Instance) GameView::Instance->joystick->SetEnabled(enabled);
  }

  float bonus = 0;
  float duration = 0;
  bool isDashing = false;
};

}  // namespace

REGISTER_SKILL_TRIGGER(Skill_CaoCao_1);
REGISTER_SKILL_TRIGGER(Skill_CaoCao_3);
REGISTER_SKILL_TRIGGER(Skill_DC_3);
REGISTER_SKILL_TRIGGER(Skill_DW_3);
REGISTER_SKILL_TRIGGER(Skill_LB_2);
REGISTER_SKILL_TRIGGER(Skill_LB_3);
REGISTER_SKILL_TRIGGER(Skill_ZGL_3);
REGISTER_SKILL_TRIGGER(Skill_ZhaoYun_2);
REGISTER_SKILL_TRIGGER(Skill_ZhaoYun_3);

}  // namespace game
