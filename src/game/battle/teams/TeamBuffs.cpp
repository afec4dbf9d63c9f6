// A team's skills, buffs and speed.

#include "game/battle/skills/SkillBtn.h"
#include "game/battle/teams/TeamManager.h"
#include "game/battle/units/Character.h"
#include "game/tables/SkillTables.h"

namespace game {

// Without a hero the cast fails and reports false; the three casts below then do nothing.
bool TeamManager::UseSkill(int skillID) { return heroCharacter && heroCharacter->UseSkill(skillID); }

void TeamManager::UseAttackSkill() {
  if (heroCharacter) heroCharacter->UseAttackSkill();
}

void TeamManager::UseFleeSkill() {
  if (heroCharacter) heroCharacter->UseFleeSkill();
}

void TeamManager::UsePassiveSkill() {
  if (heroCharacter) heroCharacter->UsePassiveSkill();
}

// Destroyed members are dropped first, because the loop dereferences each one without a check.
// `effect` is a method of `Character`, so one loop serves all the team's effects.
void TeamManager::PlayOnMembers(void (Character::*effect)(float), float time) {
  ForgetDestroyedMembers();
  for (const Ref<Character>& member : characters) std::invoke(effect, *member, time);
}

void TeamManager::SetTeamSpeedUp(float up, bool showFx, float time) {
  // The value rests at 1, so an `up` of 0.3 on a team at rest gives 1.3 until the timer sets it
  // back.
  moveSpeedUp += up;
  if (showFx) PlayOnMembers(&Character::PlaySpeedUp, time);
  After(time, [this] { moveSpeedUp = 1; });
}

void TeamManager::SetTeamHuiXue(float up, bool showFx, float time) {
  huixue += up;
  isHuixue = true;
  if (showFx) PlayOnMembers(&Character::PlaHuiXue, time);
  After(time, [this] {
    isHuixue = false;
    huixue = 0;
  });
}

void TeamManager::SetSkillAddAttackSpeed(float speed, float time, bool showFx) {
  // Assigned, not added: a second call replaces the bonus of the first.
  skillAddAttackSpeed = speed;
  After(time, [this] { skillAddAttackSpeed = 0; });
  if (showFx) PlayOnMembers(&Character::PlayAttackUp, time);
}

void TeamManager::SetWudiList(Units characterList, float time) {
  wudiList = std::move(characterList);
  After(time, [this] { wudiList.clear(); });
}

void TeamManager::SetHeroWudi(float time) {
  // Emptied even when there is no hero, so members protected earlier lose their cover either way.
  wudiList.clear();
  if (heroCharacter) SetWudiList({heroCharacter}, time);
}

bool TeamManager::GetWudi(const Ref<Character>& character) const { return wudiList.Contains(character); }

void TeamManager::SetSkillAddDamage(Units characterList, float bonus) {
  for (Ref<Character>& character : characterList) {
    // A member is listed once, however often it is passed in. The list came by value, so moving
    // out of it leaves the caller's own untouched.
    if (!skillAddDamegeList.Contains(character)) skillAddDamegeList.push_back(std::move(character));
  }
  // One bonus serves everyone listed: after a call with 0.2 and another with 0.3, the members of
  // both calls get 0.3. No timer is started here; it holds until `ClearSkillAddDamage` or the next
  // call.
  skillAddDamage = bonus;
}

void TeamManager::ClearSkillAddDamage() {
  skillAddDamage = 0;
  skillAddDamegeList.clear();
}

float TeamManager::GetSkillAddDamage(const Ref<Character>& character) const {
  return skillAddDamegeList.Contains(character) ? skillAddDamage : 0;
}

void TeamManager::ChangeSpeed(float speed) {
  for (const Ref<Character>& member : characters) {
    if (member) member->ChangeSpeed(speed);
  }
}

void TeamManager::ReduceSkillTime() {
  constexpr int kSkill = 20003;
  // The seconds are the second number in the skill's `SkillLevel1` cell, read once for all the
  // buttons.
  const float seconds = DataHeroSkill::Row(kSkill).Floats(HeroSkillType::SkillLevel1)[1];
  for (const auto& button : Scenes::Root().GetAllInChildren<SkillBtn>()) {
    if (button->skillID == kSkill) button->ReduceLeftTime(seconds);
  }
}

}  // namespace game
