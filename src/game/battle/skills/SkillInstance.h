#pragma once

#include "game/battle/skills/AbstractSkillTrigger.h"

namespace game {

/// One runnable skill: triggers that start together. It goes back to its pool when the last has finished.
class SkillInstance final : public std::enable_shared_from_this<SkillInstance> {
 public:
  explicit SkillInstance(int skillID) : m_SkillID(skillID) {}

  std::shared_ptr<SkillInstance> Clone() const;
  void Begin();
  /// True once it has ended.
  bool UpdateTriggers(float time, const SkillData& data);
  /// Ends it now.
  void ClearSkillTime(const SkillData& data);

  const int m_SkillID;
  List<SkillTriggerMgr::Trigger> m_SkillTriggers;

 private:
  void End();

  bool m_IsUsed = false;
};

}  // namespace game
