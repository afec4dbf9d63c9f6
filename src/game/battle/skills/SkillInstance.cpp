/*
 * Runs a skill's triggers side by side, and hands the instance back to SkillSystem when all have
 * finished or it is cleared.
 */
#include "game/battle/skills/SkillInstance.h"

#include "game/battle/skills/SkillSystem.h"

namespace game {

std::shared_ptr<SkillInstance> SkillInstance::Clone() const {
  auto copy = std::make_shared<SkillInstance>(m_SkillID);
  for (const auto& trigger : m_SkillTriggers) copy->m_SkillTriggers.push_back(trigger->Clone());
  return copy;
}

void SkillInstance::Begin() {
  m_IsUsed = true;
  for (const auto& trigger : m_SkillTriggers) trigger->Start();
}

bool SkillInstance::UpdateTriggers(float time, const SkillData& data) {
  bool hasEnded = true;
  // The &= does not short-circuit, so each unfinished trigger gets its frame even after another
  // has reported that it is still running.
  for (const auto& trigger : m_SkillTriggers) hasEnded &= trigger->IsExecuted() || trigger->Execute(data, time);
  if (hasEnded) End();
  return hasEnded;
}

void SkillInstance::ClearSkillTime(const SkillData& data) {
  for (const auto& trigger : m_SkillTriggers) trigger->ClearTime(data);
  End();
}

void SkillInstance::End() {
  // The flag makes one Begin lead to at most one return to the pool.
  if (std::exchange(m_IsUsed, false)) SkillSystem::Instance().RecycleSkillInstance(shared_from_this());
}

}  // namespace game
