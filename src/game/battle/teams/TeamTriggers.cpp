/*
 * Turns physics contacts into team events. The recruit circle enlists free units and also lets
 * scans find the team behind a collider, while the attack trigger keeps its team's list of nearby
 * alert rings up to date. Tags decide who counts as free, friend or enemy, so these contacts
 * depend on the tags given in InitTeam and Enlist.
 */
#include "game/battle/teams/TeamTriggers.h"

#include "engine/render/WorldGraphics.h"
#include "game/battle/units/Character.h"
#include "game/services/debug/DebugWindow.h"

namespace game {

REGISTER_COMPONENT(RecruitCharacterTrigger);
REGISTER_COMPONENT(CharacterAlertTrigger);
REGISTER_COMPONENT(CharacterAttackTrigger);
REGISTER_COMPONENT(Building);

void RecruitCharacterTrigger::Bind(Binder& bind) { BIND_FIELDS(collider, projector); }

void RecruitCharacterTrigger::OnCreated() { teamManager = GetNode().GetInParent<TeamManager>(); }

void RecruitCharacterTrigger::OnFirstRun() { projector->SetActive(DebugWindow::RecruitUI); }

// The collider and the drawn ring share one radius, so what the player sees is what recruits.
void RecruitCharacterTrigger::SetSize(float radius) {
  collider->SetRadius(radius);
  projector->radius = radius;
}

Ref<TeamManager> RecruitCharacterTrigger::TeamOf(const Collider& collider) {
  const auto* circle = collider.GetNode().Peek<RecruitCharacterTrigger>();
  return circle != nullptr && collider.Tag().starts_with(kTeamTag) ? circle->teamManager : nullptr;
}

// Reacting to staying, not entering, also catches units that were inside before the team was
// ready. InitCharacter has to precede AddCharacter, or Enlist would refuse the unit.
void RecruitCharacterTrigger::OnTriggerStay(Collider& other) {
  if (other.Tag() != Character::kFreeTag || !teamManager->isInitEnd) return;
  const Ref<Character> unit = other.GetNode().Get<Character>();
  // Straight ahead or behind gives 0 and counts as right.
  const bool isOnRight = glm::dot(GetNode().Right(), unit->Position() - GetNode().Position()) >= 0;
  unit->teamManager = teamManager;
  unit->InitCharacter(teamManager->GetSoldierLevel(unit->profession), unit->profession, false);
  // This overload plays the recruit effect itself; the seating one does not, hence the separate
  // call below.
  if (teamManager->IsOnFoot()) return teamManager->AddCharacter(unit, true, false);
  teamManager->AddCharacter(unit, isOnRight ? SeatDirection::Right : SeatDirection::Left);
  unit->PlayRecruit();
}

void CharacterAlertTrigger::Bind(Binder& bind) { BIND_OPTIONAL_FIELDS(projector); }

void CharacterAlertTrigger::OnCreated() { teamManager = GetNode().GetInParent<TeamManager>(); }

void CharacterAttackTrigger::OnCreated() { teamManager = GetNode().GetInParent<TeamManager>(); }

// Before set-up ends the team's own tag may not be in place, and comparing tags would mean
// nothing.
bool CharacterAttackTrigger::IsEnemy(const Collider& other) const {
  return teamManager->isInitEnd && other.Tag().starts_with(kTeamTag) && other.Tag() != GetNode().Tag();
}

void CharacterAttackTrigger::OnTriggerEnter(Collider& other) {
  if (IsEnemy(other)) teamManager->AddAttackCharacterController(other.GetNode());
}

void CharacterAttackTrigger::OnTriggerExit(Collider& other) {
  if (IsEnemy(other)) teamManager->RemoveAttackCharacterController(other.GetNode());
}

// Clears away free units that touch a building; team members carry another tag and are spared.
void Building::OnTriggerEnter(Collider& other) {
  if (other.Tag() == Character::kFreeTag) other.GetNode().Destroy();
}

}  // namespace game
