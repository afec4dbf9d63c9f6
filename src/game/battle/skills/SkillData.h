#pragma once

#include "game/Game.h"

namespace game {

class Character;
class TeamManager;

/// What a unit tells the skills that it runs.
struct SkillData {
  Ref<TeamManager> m_TeamManager;
  Ref<Character> m_CurrentTarget;
  /// The caster.
  Ref<Character> m_Character;
  // The hit that set off a reflecting skill.
  Ref<Character> m_AttackCharacter;
  float m_HitDamage = 0;
};

}  // namespace game
