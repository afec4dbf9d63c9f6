#pragma once

#include "game/Game.h"

namespace game {

class TeamManager;

/// The scene's caster of skills; a scene with skill buttons needs one.
class SkillManager final : public Component {
 public:
  static inline Ref<SkillManager> Instance;

  void OnCreated() override { Instance = this; }

  /// False when the team has no hero, or there is no such skill.
  bool UseSkill(int skillID, const Ref<TeamManager>& team);
};

}  // namespace game
