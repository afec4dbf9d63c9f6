#include "game/battle/skills/SkillPhysicsTrigger.h"

#include "game/battle/units/Character.h"

namespace game {

REGISTER_COMPONENT(SkillPhysicsTrigger);

void SkillPhysicsTrigger::InitTrigger(std::string teamTag) {
  tag = std::move(teamTag);
  isInit = true;
}

void SkillPhysicsTrigger::OnDisabled() {
  myTeamList.clear();
  attackList.clear();
}

void SkillPhysicsTrigger::OnTriggerEnter(Collider& other) {
  const auto unit = IsArmed() ? Character::TeamMemberOf(other) : nullptr;
  if (unit) (unit->Tag() == tag ? myTeamList : attackList).push_back(unit);
}

/// The unit may have changed sides, or lost its team, since it came in.
void SkillPhysicsTrigger::OnTriggerExit(Collider& other) {
  const auto unit = IsArmed() ? other.GetNode().Get<Character>() : nullptr;
  if (!unit) return;
  myTeamList.Remove(unit);
  attackList.Remove(unit);
}

}  // namespace game
