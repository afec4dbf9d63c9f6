// What a team does between its decisions.

#include "engine/nav/NavAgent.h"
#include "engine/physics/Physics.h"
#include "game/battle/GameData.h"
#include "game/battle/teams/Dice.h"
#include "game/battle/teams/TeamTriggers.h"
#include "game/battle/units/Character.h"

namespace game {
namespace {

/// A state that keeps the members at their team's speed, and no more: standing, or driving by hand.
class TeamState : public StateBase {
 public:
  using StateBase::StateBase;

  void OnStay() override { SetSpeed(); }

 protected:
  void SetSpeed() { owner.ChangeSpeed(owner.moveSpeed); }
  NavAgent& Agent() const { return *owner.Agent(); }
  bool HasReached(Vec3 point) const { return Distance(Agent().GetNode().Position(), point) < Agent().stoppingDistance; }
  void BackToPatrol() { owner.ChangeState(EnemyState::Patrol); }
};

/// Roams from point to point until a free unit comes in sight.
class PatrolState final : public TeamState {
 public:
  using TeamState::TeamState;

  void OnStay() override {
    if (!Agent().IsOnMesh()) return;
    SetSpeed();
    if (!patrolPos || timer.IsDue(kLongestLeg) || DriveOn(*patrolPos)) patrolPos = GetPatrolPos();
    if (!owner.AISightCharacter.empty()) owner.ChangeState(EnemyState::Recruit);
  }

  void OnOut() override {
    if (timer.IsDue(kPoisonPause)) patrolPos.reset();
  }

 private:
  static constexpr float kLongestLeg = 5, kPoisonPause = 2;
  /// Points keep this far from the arena's near and far edges.
  static constexpr float kNearMargin = 1.5F, kFarMargin = 4.5F;

  /// True on arrival.
  bool DriveOn(Vec3 point) {
    Agent().SetDestination(point);
    if (!Agent().HasPath()) patrolPos.reset();
    return HasReached(point);
  }

  static Vec3 GetPatrolPos() {
    const float half = GameData::Instance().boxWidth / 2;
    const auto draw = [half] { return Random::Float(kNearMargin - half, half - kFarMargin); };
    return {draw(), 0, draw()};
  }

  std::optional<Vec3> patrolPos;
  Throttle timer;
};

/// Drives at the nearest free unit.
class RecruitState final : public TeamState {
 public:
  using TeamState::TeamState;

  void OnEnter() override { character = nullptr; }

  void OnStay() override {
    if (owner.AISightCharacter.empty()) return BackToPatrol();
    if (!character || character->Tag() != Character::kFreeTag) return Choose();
    const Vec3 place = character->Position();
    Agent().SetDestination(place);
    if (!Agent().HasPath() || HasReached(place) || TeamManager::IsOut(place.x, place.z)) BackToPatrol();
  }

 private:
  void Choose() { character = NearestTo(owner.Position(), owner.AISightCharacter); }

  Ref<Character> character;
};

/// Keeps a target for the members to fight; the team itself rolls on to its last destination.
class AttackState final : public TeamState {
 public:
  using TeamState::TeamState;

  void OnEnter() override { owner.enterAttackTime = Time::Now(); }

  void OnStay() override {
    SetSpeed();
    Ref<TeamManager>& target = owner.attackTarget;
    if (!target) target = owner.GetAttackTeamManager();
    if (!target || !owner.AIWarnTeam.Contains(target)) return BackToPatrol();
    target->byAttackTarget = owner;
    if (HasWeakerAttacker()) target = owner.byAttackTarget;
    if (retarget.IsDue(kRetargetPause) && MayRetarget()) target = owner.Nearest(owner.AIMinTeamManger);
    if (Roll(kSkillChance)) owner.UseAttackSkill();
  }

  void OnExit() override {
    const Ref<TeamManager> target = std::exchange(owner.attackTarget, nullptr);
    if (target && target->byAttackTarget == &owner) target->byAttackTarget = nullptr;
  }

  void OnOut() override {
    if (poison.IsDue(kPoisonPause) && !GameData::Instance().isFinalRound) BackToPatrol();
  }

 private:
  static constexpr float kRetargetPause = 3, kPoisonPause = 2, kSkillChance = 250;

  bool HasWeakerAttacker() const {
    const Ref<TeamManager>& attacker = owner.byAttackTarget;
    return attacker && attacker != owner.attackTarget &&
           attacker->GetFightingCapacity() < owner.attackTarget->GetFightingCapacity();
  }

  /// A target that is down to its last member is finished off.
  bool MayRetarget() const {
    return !owner.IsPlayer() && !owner.AIMinTeamManger.empty() && owner.attackTarget->characters.Count() >= 2;
  }

  Throttle retarget, poison;
};

/// Runs down the longest clear way until no stronger team is near.
class FleeState final : public TeamState {
 public:
  using TeamState::TeamState;

  void OnEnter() override {
    leg.Restart();
    reStart = true;
  }

  void OnStay() override {
    SetSpeed();
    if (!Agent().IsOnMesh()) return;
    if (std::exchange(reStart, false) || HasReached(fleePos)) RunAnew();
    if (owner.AIFleeTeam.empty() || owner.AIMaxTeamManger.empty()) return BackToPatrol();
    if (leg.IsDue(kLongestLeg)) return RunAnew();
    if (Roll(kSkillChance)) owner.UseFleeSkill();
  }

  void OnOut() override {
    if (poison.IsDue(kPoisonPause)) reStart = true;
  }

 private:
  static constexpr float kLongestLeg = 5, kPoisonPause = 1, kSkillChance = 300;
  static constexpr int kDirections = 12;
  static constexpr float kProbeRadius = 0.5F, kProbeReach = 200;

  /// With no way at all, the last flee point stands.
  void RunAnew() {
    const Vec3 origin = owner.Position();
    float farthest = 0;
    for (int turn = 0; turn < kDirections; ++turn) {
      const auto end = LookAround(AngleAxis(360.0F * static_cast<float>(turn) / kDirections, kUp));
      if (!end || Distance(origin, *end) <= farthest) continue;
      farthest = Distance(origin, *end);
      fleePos = *end;
    }
    Agent().SetDestination(fleePos);
  }

  /// How far a flight that way gets: up to an obstacle, or past a weaker team to the boundary.
  std::optional<Vec3> LookAround(Quat rotation) const {
    const Vec3 direction = rotation * owner.GetNode().Forward();
    const auto probe = [&](LayerMask layers) {
      return Physics::SphereCast(owner.Position(), kProbeRadius, direction, kProbeReach, layers);
    };
    auto hit = probe(~(Layers::Mask("Character") | Layers::Mask("Sensor")));
    if (const Ref<TeamManager> team = hit ? RecruitCharacterTrigger::TeamOf(*hit->collider) : nullptr) {
      if (team->GetFightingCapacity() >= owner.GetFightingCapacity()) return std::nullopt;
      hit = probe(Layers::Mask("Boundary"));
    }
    return hit ? std::optional(hit->point) : std::nullopt;
  }

  Vec3 fleePos{0};
  bool reStart = true;
  Throttle leg, poison;
};

/// Drives after another team, once it has been given one.
class ChaseState final : public TeamState {
 public:
  using TeamState::TeamState;

  void OnEnter() override { owner.chaseTargetTeam = nullptr; }

  void OnStay() override {
    if (!owner.chaseTargetTeam) return;
    SetSpeed();
    if (Agent().IsOnMesh()) Agent().SetDestination(owner.chaseTargetTeam->Position());
  }
};

/// Stands while enemy units, but no enemy team, are near.
class PlayerStopAttackState final : public TeamState {
 public:
  using TeamState::TeamState;

  void OnStay() override {
    SetSpeed();
    if (owner.AIWarnCharacter.empty()) owner.ChangeState(EnemyState::PlayerStop);
  }
};

}  // namespace

std::unique_ptr<StateBase> MakeTeamState(EnemyState id, TeamManager& owner) {
  switch (id) {
    case EnemyState::Patrol: return std::make_unique<PatrolState>(id, owner);
    case EnemyState::Recruit: return std::make_unique<RecruitState>(id, owner);
    case EnemyState::Attack: return std::make_unique<AttackState>(id, owner);
    case EnemyState::Flee: return std::make_unique<FleeState>(id, owner);
    case EnemyState::Chase: return std::make_unique<ChaseState>(id, owner);
    case EnemyState::PlayerStopAttack: return std::make_unique<PlayerStopAttackState>(id, owner);
    default: return std::make_unique<TeamState>(id, owner);
  }
}

}  // namespace game
