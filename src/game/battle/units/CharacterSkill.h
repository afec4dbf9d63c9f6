#pragma once

#include "game/Game.h"

namespace game {

/// When a hero's skill is used; a `Bonus` only raises its stats.
enum class SkillType { Attack = 1, Bonus = 2, Passive = 3, Flee = 4 };

/// The cooldown of one of a hero's skills. A new one is ready at once.
class CharacterSkill final : public Object {
 public:
  CharacterSkill(int id, int cooldown, SkillType type) : skillID(id), CD(cooldown), skillType(type) {}

  bool SkillIsReady() const { return GetCD() <= 0; }
  void UseSkill() { startTime = Time::Now(); }
  /// The seconds left.
  float GetCD() const { return startTime ? std::max(0.0F, *startTime - Time::Now() + static_cast<float>(CD)) : 0; }

  const int skillID;
  const int CD;
  const SkillType skillType;

 private:
  std::optional<float> startTime;
};

/// The cooldown of a hero skill in seconds, at the level that the player has raised it to.
int GetSkillCDTime(int skillId);

}  // namespace game
