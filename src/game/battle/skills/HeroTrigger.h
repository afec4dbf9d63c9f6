#pragma once

#include "game/battle/skills/AbstractSkillTrigger.h"
#include "game/battle/teams/TeamManager.h"
#include "game/battle/units/Character.h"

namespace game {

/// A clip that the caster plays, and how long it is held for it.
struct CastPose {
  const char* clip;
  float seconds;
};

/// A trigger whose figures come from a row of the hero skill table.
class HeroTrigger : public AbstractSkillTrigger {
 public:
  void Init(const std::string& rowKey) final;

 protected:
  /// The numbers that are the same at every level, and those of the player's level of the skill.
  virtual void Read(const List<float>& fixed, const List<float>& levelled) = 0;

  static void Play(const SkillData& data, CastPose pose) { data.m_Character->SkillAttack(pose.clip, pose.seconds); }
  /// An effect where the caster stands, turned the way it faces.
  static void PlayBefore(const Character& caster, const std::string& path, float seconds);
};

}  // namespace game
