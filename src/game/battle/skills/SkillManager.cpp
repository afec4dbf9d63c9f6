/*
 * Passes a cast on to the given team, and reports false without one.
 */
#include "game/battle/skills/SkillManager.h"

#include "game/battle/teams/TeamManager.h"

namespace game {

REGISTER_COMPONENT(SkillManager);

bool SkillManager::UseSkill(int skillID, const Ref<TeamManager>& team) { return team && team->UseSkill(skillID); }

}  // namespace game
