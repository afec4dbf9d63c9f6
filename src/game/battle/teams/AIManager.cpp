/*
 * Decides what a computer team does by comparing its strength and size with other teams' and
 * rolling against odds from a table. Loading picks the profile for the player's level and this
 * team's index, and cuts its cells into bands. Each update then goes by the current state: a
 * patrolling or recruiting team weighs an approach, a fighting one whether to stay, a fleeing one
 * whether to turn back. The outcome is a state change, which selects the decision made at the next
 * update. Guided play bypasses the rolls.
 */
#include "game/battle/teams/AIManager.h"

#include "game/battle/GameData.h"
#include "game/lobby/guide/GameSceneGuid.h"
#include "game/player/UserData.h"
#include "game/services/debug/DebugWindow.h"
#include "game/shell/ApplicationManager.h"
#include "game/tables/MatchTables.h"

namespace game {
namespace {

constexpr float kRethinkSeconds = 3;
// Team 2 takes the first profile in the level's row, team 3 the second; a lower index would read
// before the list.
constexpr int kFirstComputerTeam = 2;

bool IsTutorial() { return ApplicationManager::SceneName == ApplicationManager::TutorialScene; }

// Gives no value when nothing fits, so that callers can tell "no rule applies" from a chance of
// zero. Order matters: `2#900` must stand before `1#500` in a "more than" test, or it is never
// reached.
std::optional<float> ChanceOf(const List<List<float>>& bands, auto fits) {
  const auto band = std::ranges::find_if(bands, fits);
  return band == bands.end() ? std::nullopt : std::optional(band->back());
}

/// For cells whose last band covers all other cases.
float ChanceOrLast(const List<List<float>>& bands, auto fits) {
  // The fallback is worked out even when a band fits, so the cell must hold at least one band.
  return ChanceOf(bands, fits).value_or(bands.back().back());
}

}  // namespace

REGISTER_COMPONENT(AIManager);

void AIManager::InitManager() {
  InitAIData();
  ChangeState(EnemyState::Patrol);
}

void AIManager::InitAIData() {
  const List<int> profiles = DataConfigLevel::Row(UserData::GetLevel()).Ints(ConfigLevelType::AIProportion);
  const auto profile = DataAI_A::Row(profiles[teamIndex - kFirstComputerTeam]);
  const auto read = [&profile](AI_AType column) {
    Bands bands;
    for (const std::string& band : profile.Items(column)) bands.push_back(SplitFloats(band, '#'));
    return bands;
  };
  isAttack = profile.Floats(AI_AType::IsAttack);
  attackByPower = read(AI_AType::AttackByFC);
  attackByMembers = read(AI_AType::AttackBySoldierNum);
  attackP = profile.Float(AI_AType::AttactP);
  fleeByPower = read(AI_AType::FleeP);
  giveUp = read(AI_AType::UnAttackP);
  turnByPower = read(AI_AType::FleeAttackP);
}

void AIManager::AIUpdate() {
  if (GameData::Instance().isGameGuid) return GuidUpdate();
  if (GameSceneGuid::Instance && GameSceneGuid::Instance->isGuiding) return ChangeState(EnemyState::PlayerStop);
  // With nobody near, the team keeps its present state.
  if (AIWarnTeam.empty()) return;
  switch (teamState) {
    case EnemyState::Patrol:
    case EnemyState::Recruit: return DecideApproach();
    case EnemyState::Attack: return DecideEngagement();
    case EnemyState::Flee: return DecideEscape();
    default: return;
  }
}

void AIManager::GuidUpdate() {
  attackTarget = AIWarnTeam.empty() ? nullptr : AIGetAttackTarget();
  ChangeState(AIWarnTeam.empty() ? EnemyState::PlayerStop : EnemyState::Attack);
}

Ref<TeamManager> AIManager::AIGetAttackTarget() {
  // Whoever attacked this team is preferred only while there is no target and it is still in
  // `attackCharacterTeam`. Otherwise it is forgotten, which also ends its effect on
  // `DecideApproach` and `DecideEscape`.
  if (!attackTarget && byAttackTarget) {
    if (attackCharacterTeam.Contains(byAttackTarget)) return byAttackTarget;
    byAttackTarget = nullptr;
  }
  return Nearest(AIWarnTeam);
}

void AIManager::DecideApproach() {
  if (IsTutorial() || !DebugWindow::FleeProb) return ChangeState(EnemyState::Attack);
  // This also guarantees that `Nearest` below has a team to return.
  if (AIMinTeamManger.empty()) return ChangeState(EnemyState::Flee);
  if (GetIsOut()) return ChangeState(EnemyState::Patrol);
  // Holding ground comes first; then either roll is enough. With chances of 600 and 500 per mille,
  // a team under attack goes in with 0.6 + 0.4 * 0.5 = 80 percent.
  const bool attacks =
      HoldsGround() && (Roll(AttackChance(*Nearest(AIMinTeamManger))) || (byAttackTarget && Roll(attackP)));
  ChangeState(attacks ? EnemyState::Attack : EnemyState::Flee);
}

// The draw is made even with no stronger team near, where it cannot send the team away.
bool AIManager::HoldsGround() const {
  // A tie counts as not mostly weaker, and uses the second figure.
  const bool areMostWeaker = AIMinTeamManger.Count() > AIMaxTeamManger.Count();
  const bool holds = Roll(isAttack[areMostWeaker ? 0 : 1]);
  return holds || AIMaxTeamManger.empty();
}

// Odds from relative power, less a deduction for a small team. With own power 150 against 100, the
// band `2#900` fails (150 > 200) and `1.2#600` fits (150 > 120); four members under a band `5#200`
// then leave 400.
float AIManager::AttackChance(TeamManager& prey) {
  const float own = GetFightingCapacity(), theirs = prey.GetFightingCapacity();
  const auto members = static_cast<float>(characters.Count());
  const float boldness = ChanceOrLast(attackByPower, [=](const auto& band) { return own > band[0] * theirs; });
  return boldness - ChanceOf(attackByMembers, [=](const auto& band) { return members < band[0]; }).value_or(0);
}

void AIManager::DecideEngagement() {
  if (IsTutorial() || !DebugWindow::FleeProb || !rethink.IsDue(kRethinkSeconds)) return;
  // Leaving the fight drops the target, so a team that loses heart ends up on patrol, and decides afresh from there.
  if (attackTarget && LosesHeart(*attackTarget)) ChangeState(EnemyState::Flee);
  if (!attackTarget || GivesUp(*attackTarget) || GetIsOut()) ChangeState(EnemyState::Patrol);
}

bool AIManager::LosesHeart(TeamManager& enemy) {
  const float own = GetFightingCapacity(), theirs = enemy.GetFightingCapacity();
  // A band of 0.5 fits a team of power 40 against 100, as 40 < 50. If none fits, the team does not
  // lose heart.
  const auto chance = ChanceOf(fleeByPower, [=](const auto& band) { return own < band[0] * theirs; });
  return chance && Roll(*chance);
}

bool AIManager::GivesUp(TeamManager& enemy) {
  // An enemy that is itself attacking is never let go here.
  if (enemy.teamState == EnemyState::Attack) return false;
  const float own = GetFightingCapacity(), theirs = enemy.GetFightingCapacity();
  const auto members = static_cast<float>(characters.Count());
  const auto chance = ChanceOf(giveUp, [=](const auto& band) { return members < band[0] && own > band[1] * theirs; });
  // Without a fitting band no dice are thrown: the weaker side gives up, and an equal or stronger
  // one carries on.
  return chance ? Roll(*chance) : own < theirs;
}

void AIManager::DecideEscape() {
  if (!rethink.IsDue(kRethinkSeconds)) return;
  if (GameData::Instance().isFinalRound || !DebugWindow::FleeProb) return ChangeState(EnemyState::Attack);
  // With no attacker on record there is nobody to turn on, so the flight goes on.
  if (!byAttackTarget) return;
  const float own = GetFightingCapacity(), theirs = byAttackTarget->GetFightingCapacity();
  // A team too strong for every band still gets the last band's chance.
  if (Roll(ChanceOrLast(turnByPower, [=](const auto& band) { return own < band[0] * theirs; }))) {
    ChangeState(EnemyState::Attack);
  }
}

}  // namespace game
