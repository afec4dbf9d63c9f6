// A team's steps in each frame: what it sees, whom it fights, and the camera.

#include "engine/physics/Physics.h"
#include "game/battle/GameData.h"
#include "game/battle/match/CameraMovement.h"
#include "game/battle/teams/Car.h"
#include "game/battle/teams/TeamTriggers.h"
#include "game/battle/units/Character.h"
#include "game/lobby/guide/GameSceneGuid.h"
#include "game/modes/tutorial/TutoriaView.h"
#include "game/tables/DataManage.h"

namespace game {
namespace {

constexpr float kScanPause = 0.05F;
constexpr float kAttackCycle = 2;
constexpr int kTutorialArenaTip = 12;

// The quick step of 0.2 can overshoot its target by less than the slack of 0.4, so the opposite,
// slow step does not start and the view does not flutter.
constexpr float kRoamingView = 21, kFightingView = 23, kViewSlack = 0.4F;
constexpr float kQuickZoom = 0.2F, kSlowZoom = 0.1F, kZoomDelay = 0.1F;

/// The unit that a collider belongs to, unless it is outside the arena. A rider counts from its vehicle, so never is.
Ref<Character> UnitInArena(const Collider& collider) {
  const Vec3 place = collider.GetNode().LocalPosition();
  return TeamManager::IsOut(place.x, place.z) ? nullptr : collider.GetNode().Get<Character>();
}

bool IsCameraHeld() {
  return DataManage::Instance().isGameOver ||
         (TutoriaView::Instance && TutoriaView::Instance->guidIndex == kTutorialArenaTip) ||
         (GameSceneGuid::Instance && GameSceneGuid::Instance->isGuiding);
}

}  // namespace

// TeamAttack is kept apart from AttackUpdate because that one returns early for a computer team
// between scans, while the attack clock has to count each frame.
void TeamManager::TeamUpdate() {
  if (!isInitEnd) return;
  if (IsOnFoot()) KeepFormation();
  AttackUpdate();
  TeamAttack();
}

// The player's team scans on each call, a computer team at most once per kScanPause. Sight comes
// first, so that the decision and then the state's OnStay work on the same fresh lists.
void TeamManager::AttackUpdate() {
  if (!IsPlayer() && !scan.IsDue(kScanPause)) return;
  UpdateSight();
  if (IsPlayer()) {
    PlayerUpdate();
  } else {
    if (isPoison) machine->UpOut();
    AIUpdate();
  }
  machine->OnStay();
}

// The warned teams must be scanned before they are split by strength, and split before
// GetAttackTeamManager picks from the two halves.
void TeamManager::UpdateSight() {
  ScanSight();
  ScanTeams(sightRadius, AISightTeam);
  ScanTeams(fleeRadius, AIFleeTeam);
  ScanTeams(warnRadius, AIWarnTeam);
  ScanEnemyUnits();
  AIMinTeamManger.clear();
  AIMaxTeamManger.clear();
  // Equal strength counts as stronger: with a capacity of 50, a team of 40 goes to the min list,
  // teams of 50 and 70 to the max list.
  for (const Ref<TeamManager>& team : AIWarnTeam) {
    (GetFightingCapacity() > team->GetFightingCapacity() ? AIMinTeamManger : AIMaxTeamManger).push_back(team);
  }
  isPoison = std::ranges::any_of(Physics::OverlapSphere(Position(), attackRadius, Layers::Mask("Poison")),
                                 [](const Ref<Collider>& wall) { return Contains(wall->Tag(), "Poison"); });
  attackTarget = GetAttackTeamManager();
}

void TeamManager::ScanSight() {
  AISightCharacter.clear();
  for (const Ref<Collider>& collider : Physics::OverlapSphere(Position(), sightRadius, Layers::Mask("Character"))) {
    // Enlist replaces the free tag, so units that already serve a team drop out here.
    if (collider->Tag() != Character::kFreeTag) continue;
    if (const Ref<Character> unit = UnitInArena(*collider)) AISightCharacter.push_back(unit);
  }
}

// A team is found once its recruit circle touches the sphere, not its centre: a radius of 16 and a
// circle of 3 find it from about 19 away.
void TeamManager::ScanTeams(float radius, Teams& found) {
  found.clear();
  for (const Ref<Collider>& collider : Physics::OverlapSphere(Position(), radius, Layers::Mask("Trigger"))) {
    const Ref<TeamManager> team = RecruitCharacterTrigger::TeamOf(*collider);
    if (team && team != this) found.push_back(team);
  }
}

void TeamManager::ScanEnemyUnits() {
  AIWarnCharacter.clear();
  for (const Ref<Collider>& collider : Physics::OverlapSphere(Position(), warnRadius, Layers::Mask("Character"))) {
    // Skips this team's own members first, then free units and whatever else has no team tag.
    if (collider->Tag() == GetNode().Tag() || !collider->Tag().starts_with(kTeamTag)) continue;
    if (const Ref<Character> unit = UnitInArena(*collider)) AIWarnCharacter.push_back(unit);
  }
}

// Stronger teams are looked at only when no weaker one is near at all.
Ref<TeamManager> TeamManager::GetAttackTeamManager() {
  // This is a copy, so the filter below leaves the scan lists intact. If it removes every weaker
  // team, the result is none, even with a stronger one near.
  Teams candidates = AIMinTeamManger.empty() ? AIMaxTeamManger : AIMinTeamManger;
  std::erase_if(candidates,
                [](const Ref<TeamManager>& team) { return !team || team->GetIsOut() || team->characters.empty(); });
  return Nearest(candidates);
}

bool TeamManager::IsOut(float x, float z) {
  const float half = GameData::Instance().boxWidth / 2;
  return std::abs(x) > half || std::abs(z) > half;
}

bool TeamManager::GetIsOut() const { return IsOut(Position().x, Position().z); }

// Lets all members attack again at the same moment, whatever state the team is in. The clock
// restarts from 0, so time beyond the cycle is dropped.
void TeamManager::TeamAttack() {
  attackTime += Time::Delta();
  if (attackTime < kAttackCycle) return;
  attackTime = 0;
  ForgetDestroyedMembers();
  for (const Ref<Character>& member : characters) member->canAttack = true;
}

void TeamManager::TeamLateUpdate() {
  if (!IsPlayer() || IsCameraHeld()) return;
  // Set anew on each call, so the camera falls back to the team's node once the vehicle is gone.
  CameraMovement::instance->camTarget = m_car ? m_car->GetNode() : GetNode();
  CameraUpdate();
}

// Roaming, a view of 20.9 steps to 21.1 and holds. In a fight it then grows by 0.1 up to about
// 22.6, and afterwards shrinks to about 21.4. During kZoomDelay after the attack began, it stays
// as it is.
void TeamManager::CameraUpdate() {
  float& size = CameraMovement::instance->camera->viewSize;
  if (teamState != EnemyState::Attack) {
    size += size < kRoamingView ? kQuickZoom : size - kViewSlack > kRoamingView ? -kSlowZoom : 0;
  } else if (Time::Now() - enterAttackTime >= kZoomDelay) {
    size += size > kFightingView ? -kQuickZoom : size + kViewSlack < kFightingView ? kSlowZoom : 0;
  }
}

// Nodes without an alert ring are ignored, and a team is listed once however often it is reported.
void TeamManager::AddAttackCharacterController(const Node& object) {
  const auto* alert = object.Peek<CharacterAlertTrigger>();
  if (alert != nullptr && !attackCharacterTeam.Contains(alert->teamManager)) {
    attackCharacterTeam.push_back(alert->teamManager);
  }
}

void TeamManager::RemoveAttackCharacterController(const Node& object) {
  const auto* alert = object.Peek<CharacterAlertTrigger>();
  // A team that was not listed ends here, so its ring is left untouched.
  if (alert == nullptr || !attackCharacterTeam.Remove(alert->teamManager)) return;
  if (IsPlayer() && alert->projector) alert->projector->SetActive(false);
}

}  // namespace game
