/*
 * Keeps a pool of skill instances for each id, filled from the hero and follower tables or from a
 * script. Casts take an idle instance or a copy of the last one, which saves reading the figures
 * again, and a finished skill comes back through RecycleSkillInstance.
 */
#include "game/battle/skills/SkillSystem.h"

#include "game/battle/skills/HeroSkillRow.h"
#include "game/battle/skills/SkillInstance.h"

namespace game {
namespace {

/// A script line of the form `name(arguments)`.
struct Call {
  // "Burn(1, 2)" gives the name Burn and the arguments "1,2"; "Burn()" fails, as something must
  // stand between the brackets.
  explicit Call(std::string_view line) {
    const auto open = line.find('('), close = line.find(')');
    if (open == line.npos || close == line.npos) Fail(Str("ParseScript Error, start == -1 || end == -1  ", line));
    if (close <= open + 1) Fail(Str("ParseScript Error, length <= 1, ", line));
    name = line.substr(0, open);
    arguments = Replace(line.substr(open + 1, close - open - 1), " ", "");
  }

  std::string name, arguments;
};

}  // namespace

void SkillSystem::InitSkill() {
  for (const auto& row : DataHeroSkill::Rows()) {
    AddSkill(row.Int(HeroSkillType::SkillID), row[HeroSkillType::SkillName], row.Key());
  }
  for (const auto follower : AllFollowers()) {
    // The class names count from 1: follower value 0 uses Skill_xb_1.
    AddSkill(kFirstFollowerSkill + ValueOf(follower), Str("Skill_xb_", ValueOf(follower) + 1),
             StageSkillRow(follower)[ConfigStageType::Damage]);
  }
}

SkillInstance& SkillSystem::AddSkill(int skillID) {
  return *m_SkillInstances[skillID].emplace_back(std::make_shared<SkillInstance>(skillID));
}

/// An unknown type gives a skill that does nothing.
void SkillSystem::AddSkill(int skillID, const std::string& type, const std::string& args) {
  SkillInstance& skill = AddSkill(skillID);
  if (auto trigger = SkillTriggerMgr::CreateTrigger(type, args)) skill.m_SkillTriggers.push_back(std::move(trigger));
}

bool SkillSystem::LoadSkill(std::string_view txt) {
  SkillInstance* skill = nullptr;
  bool isInBlock = false;
  for (const auto& rawLine : Split(txt, '\n')) {
    const std::string_view line = Trim(rawLine);
    if (line.empty() || line.starts_with("//")) continue;
    // A skill line picks the skill that the next block fills; trigger lines outside braces or
    // before the first skill line are passed over.
    if (line.starts_with("skill")) {
      skill = &AddSkill(ParseInt(Call(line).arguments));
    } else if (line.starts_with('{') || line.starts_with('}')) {
      isInBlock = line.starts_with('{');
    } else if (isInBlock && skill != nullptr) {
      const Call call(line);
      auto trigger = SkillTriggerMgr::CreateTrigger(call.name, call.arguments);
      // Stricter than AddSkill, which lets an unknown type through.
      if (!trigger) Fail("create trigger failed,type = " + call.name);
      skill->m_SkillTriggers.push_back(std::move(trigger));
    }
  }
  return !txt.empty();
}

/// The last one of a pool stays, to be copied.
std::shared_ptr<SkillInstance> SkillSystem::NewSkillInstance(int skillID) {
  if (!m_SkillInstances.contains(skillID)) return nullptr;
  // Not empty, since a pool is made with an instance in it and does not give up its last.
  auto& idle = m_SkillInstances.at(skillID);
  if (idle.size() == 1) return idle.front()->Clone();
  auto skill = std::move(idle.front());
  idle.pop_front();
  return skill;
}

void SkillSystem::RecycleSkillInstance(std::shared_ptr<SkillInstance> skill) {
  auto& idle = m_SkillInstances[skill->m_SkillID];
  // Two casts at once from a pool of one take two copies, and leave three in it when both are
  // over.
  idle.push_back(std::move(skill));
}

}  // namespace game
