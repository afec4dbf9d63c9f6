/*
 * Drives the player's team from two sides. Joystick events turn and move it, while the per-frame
 * update marks the target and picks a new one on the move. Once the stick is released, the update
 * chooses between standing and the two attacking states from the warning lists. Both sides meet in
 * `teamState`, and the update never changes it while the team is in `PlayerMove`. `InitManager`
 * needs `GameView::Instance` and its joystick to exist already.
 */
#include "game/battle/teams/PlayerManager.h"

#include "engine/ui/Joystick.h"
#include "game/battle/GameData.h"
#include "game/battle/match/GameView.h"
#include "game/battle/teams/Car.h"
#include "game/lobby/guide/GameSceneGuid.h"
#include "game/tables/DataManage.h"

namespace game {
namespace {

constexpr float kDeadZone = 0.2F;
constexpr float kTargetPause = 0.1F;
constexpr int kGuideOverlayStep = 2;

}  // namespace

REGISTER_COMPONENT(PlayerManager);

void PlayerManager::InitManager() {
  Instance = this;
  ChangeState(EnemyState::PlayerStop);
  GameView::Instance->joystick->onValueChanged.Add(Weak([this](Vec2 stick) { OnJoystick(stick); }));
}

void PlayerManager::OnJoystick(Vec2 stick) {
  if (DataManage::Instance().isGameOver) return;
  if (Length(stick) > kDeadZone) {
    const Vec3 direction(stick.x, 0, stick.y);
    // On foot the team's object is what turns by degrees, so that the formation wheels round with it.
    if (m_car) GetNode().SetRotation(LookRotation(direction));
    (m_car ? Ref<Steering>(m_car) : GetNode().Get<Steering>())->Move(direction);
    ChangeState(EnemyState::PlayerMove);
  } else if (teamState == EnemyState::PlayerMove) {
    // Only a moving team is stopped here, so a stick at rest does not break off an attack.
    ChangeState(EnemyState::PlayerStop);
  }
}

void PlayerManager::PlayerUpdate() {
  if (GameSceneGuid::Instance && GameSceneGuid::Instance->GetCurrentGuideIndex() == kGuideOverlayStep) return;
  MarkTarget();
  if (teamState != EnemyState::PlayerMove) return PlayerStopUpdate();
  if (targetChoice.IsDue(kTargetPause)) attackTarget = GetAttackTeamManager();
  // Checked outside the throttle, so the target goes at once when no team is near, not at the next
  // choice.
  if (AIWarnTeam.empty()) attackTarget = nullptr;
  byAttackTarget = nullptr;
}

void PlayerManager::MarkTarget() {
  for (const Ref<TeamManager>& team : GameData::Instance().allTeam) {
    // A null target equals no team in the list, so all the markers go off.
    if (team->selectTeam) team->selectTeam->SetActive(team == attackTarget);
  }
}

void PlayerManager::PlayerStopUpdate() {
  if (!AIWarnTeam.Contains(attackTarget)) attackTarget = nullptr;
  // Teams come before lone characters: `PlayerStopAttack` is reached only when no team is in the
  // warning list.
  if (!AIWarnTeam.empty()) return ChangeState(EnemyState::Attack);
  ChangeState(AIWarnCharacter.empty() ? EnemyState::PlayerStop : EnemyState::PlayerStopAttack);
}

Ref<TeamManager> PlayerManager::GetAttackTeamManager() {
  Teams manned = AIWarnTeam;
  // The filter works on a copy, so `AIWarnTeam` keeps its memberless teams.
  std::erase_if(manned, [](const Ref<TeamManager>& team) { return !team || team->characters.empty(); });
  return Nearest(manned);
}

// The result window still has to read this team's gold.
void PlayerManager::TeamDestroy() {
  Disband();
  SetActive(false);
}

}  // namespace game
