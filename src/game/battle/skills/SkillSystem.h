#pragma once

#include <deque>

#include "game/shell/Singleton.h"

namespace game {

class SkillInstance;

/// Prepares every skill when a battle scene starts (`Reset`, then `InitSkill`), and pools their instances by id.
class SkillSystem final : public Singleton<SkillSystem> {
 public:
  /// The stage skill of follower kind k has this id plus k.
  static constexpr int kFirstFollowerSkill = 90001;

  void Reset() { m_SkillInstances.clear(); }
  /// Reads each skill's figures, at the level that the player has raised it to; they serve every team.
  void InitSkill();
  /// Builds skills from blocks of `skill(id)`, `{`, `Type(arguments)` and `}`, one to a line. False for no text.
  bool LoadSkill(std::string_view txt);

  /// An instance ready to begin, or null for an unknown id.
  std::shared_ptr<SkillInstance> NewSkillInstance(int skillID);
  void RecycleSkillInstance(std::shared_ptr<SkillInstance> skill);

 private:
  SkillInstance& AddSkill(int skillID);
  void AddSkill(int skillID, const std::string& type, const std::string& args);

  std::map<int, std::deque<std::shared_ptr<SkillInstance>>> m_SkillInstances;
};

}  // namespace game
