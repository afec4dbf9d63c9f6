/*
 * Gives a unit its skills, casts them and sets its timed boosts and handicaps. InitSkill fills the
 * skills map with hero cooldowns; UseSkill starts a cooldown and passes to BeginSkill, which adds
 * a running instance to m_CurSkills for UpSkill to advance. Follower skills skip the map and are
 * cast by chance through TryStageSkill. Running skills share one m_SkillData, so a new cast also
 * replaces the target that earlier ones are given.
 */
#include "game/battle/skills/HeroSkillRow.h"
#include "game/battle/skills/SkillInstance.h"
#include "game/battle/skills/SkillSystem.h"
#include "game/battle/teams/FlageImage.h"
#include "game/battle/teams/TeamManager.h"
#include "game/battle/units/Character.h"
#include "game/battle/units/TintEffects.h"
#include "game/services/debug/DebugWindow.h"

namespace game {

using enum CharacterProfession;

void Character::InitSkill() {
  ClearCharacterSkill();
  skills.clear();
  if (!isViceGeneral) InitHeroSkill();
  if (teamManager && !teamManager->heroSkill) teamManager->heroSkill = GetHeroSkill();
}

void Character::InitHeroSkill() {
  // Heroes of a team that is not the player's get skills only with the debug switch on, while
  // heroes without a team do get them.
  if (!IsHero(profession) || (teamManager && !IsPlayers() && !DebugWindow::AISkillShow)) return;
  for (const auto& row : DataHeroSkill::Rows()) {
    if (row.Int(HeroSkillType::CharacterID) != ValueOf(profession)) continue;
    // Bonus skills get no cooldown here; InitHeroSkillBuff turns them into stats instead.
    if (SkillTypeOf(row) == SkillType::Bonus || level < row.Int(HeroSkillType::UnlockLevel)) continue;
    const int id = row.Int(HeroSkillType::SkillID);
    skills[id] = std::make_shared<CharacterSkill>(id, GetSkillCDTime(id), SkillTypeOf(row));
  }
}

Ref<CharacterSkill> Character::GetHeroSkill() const {
  for (const auto& [id, skill] : skills) {
    if (skill->skillType == SkillType::Attack) return *skill;
  }
  return {};
}

bool Character::UseSkill(int skillId) {
  // An id without an entry has no cooldown but can still be cast. The cooldown starts whether or
  // not the cast then begins.
  if (skills.contains(skillId)) skills.at(skillId)->UseSkill();
  if (!BeginSkill(skillId)) return false;
  const bool hasCaption = DataHeroSkill::HasRow(skillId);
  if (hasCaption && teamManager && teamManager->canvasFlage) teamManager->canvasFlage->ShowSkillZiti(skillId);
  return true;
}

bool Character::UseAttackSkill() { return !IsPlayers() && IsCanUseSkill() && UseReadySkill(SkillType::Attack); }

void Character::UseFleeSkill() {
  if (!IsPlayers() && IsCanUseSkill()) UseReadySkill(SkillType::Flee);
}

// Unlike the attack and flee skills, these are used by the player's heroes too, and without asking
// IsCanUseSkill.
void Character::UsePassiveSkill() { UseReadySkill(SkillType::Passive); }

bool Character::UseReadySkill(SkillType type) {
  List<int> ready;
  for (const auto& [id, skill] : skills) {
    if (skill->skillType == type && skill->SkillIsReady()) ready.push_back(id);
  }
  return !ready.empty() && UseSkill(Random::Pick(ready));
}

/// A fallen unit casts nothing.
bool Character::BeginSkill(int skillId) {
  auto skill = isDeath ? nullptr : SkillSystem::Instance().NewSkillInstance(skillId);
  if (!skill) return false;
  m_SkillData.m_Character = this;
  m_SkillData.m_TeamManager = teamManager;
  m_SkillData.m_CurrentTarget = currentTarget;
  skill->Begin();
  m_CurSkills.push_back(std::move(skill));
  return true;
}

/// At most one skill ends in a frame, and those after it wait for the next.
void Character::UpSkill() {
  // Counting by index lets a trigger begin another skill during the loop, which could invalidate
  // iterators.
  for (int index = 0; index < m_CurSkills.Count(); ++index) {
    const auto skill = m_CurSkills[index];
    if (!skill->UpdateTriggers(Time::Now(), m_SkillData)) continue;
    m_CurSkills.Remove(skill);
    return;
  }
}

void Character::ClearCharacterSkill() {
  // The list is emptied first, so that a change to m_CurSkills during the clearing cannot disturb
  // the loop.
  for (const auto& skill : std::exchange(m_CurSkills, {})) skill->ClearSkillTime(m_SkillData);
}

bool Character::TryStageSkill(CharacterProfession kind) {
  if (level < soldierSkillLevel) return false;
  // With a Probability of 0.25, a roll of up to 250 passes; the value of the follower's kind then
  // picks the skill id.
  const float chance = StageSkillRow(kind).Float(ConfigStageType::Probability);
  return static_cast<float>(Random::Int(0, 1000)) <= chance * 1000 &&
         BeginSkill(SkillSystem::kFirstFollowerSkill + ValueOf(kind));
}

bool Character::Skill_BackHurt(const Ref<Character>& attackCharacter, float hitDamage) {
  if (profession != ZuiHan || !attackCharacter || !IsCanUseSkill()) return false;
  if (attackCharacter->profession != DaMa && attackCharacter->profession != XiongHaiZi) return false;
  // BeginSkill does not set these two, so they must be stored before the cast.
  m_SkillData.m_AttackCharacter = attackCharacter;
  m_SkillData.m_HitDamage = hitDamage;
  return TryStageSkill(ZuiHan);
}

bool Character::Skill_HJ() { return TryStageSkill(DaMa); }

bool Character::Skill_TJ() { return TryStageSkill(ChuShi); }

bool Character::Skill_BD() { return TryStageSkill(XiongHaiZi); }

bool Character::Skill_XY() { return TryStageSkill(Giant); }

void Character::SetMoveSpeedDown(float down, float time) {
  if (isDeath) return;
  moveSpeedDown = down;
  const auto tint = modeObj->GetOrAdd<JiansuMatEffect>();
  // Active resets the life to its own short flash, so the wanted time must be set after it.
  tint->Active();
  tint->SetLifeTime(time);
  After(time, [this] { moveSpeedDown = 0; });
}

void Character::SetStrengthenDamagePer(float value, float time) {
  strengthenDamagePer = value;
  After(time, [this] { strengthenDamagePer = 1; });
}

void Character::AddPassiveSkillDamage(float add, float limit) {
  // Builds up to the limit: 0.25 plus 0.1 under a limit of 0.3 gives 0.3. No timer ends it, but
  // InitData clears it.
  passiveSkillAddDamageP = std::min(limit, passiveSkillAddDamageP + add);
}

void Character::AddPassiveSkillCrit(float add, float time, float limit) {
  passiveSkillAddCritP = std::min(limit, passiveSkillAddCritP + add);
  // One timer serves the whole stack: each gain restarts it, and when it ends the entire bonus
  // goes at once.
  critBonusEnd.Stop();
  critBonusEnd = After(time, [this] { passiveSkillAddCritP = 0; });
}

void Character::DelAttackCount() {
  if (strengthenAttackCount <= 0) return;
  AttackOnceBegin = true;
  --strengthenAttackCount;
}

void Character::SetVertigoTime(float time) {
  if (isDeath) return;
  xuanyunFXObj->SetActive(true);
  // A second call restarts the timer, so the effect ends with the latest one.
  stunEnd.Stop();
  stunEnd = After(time, [this] { xuanyunFXObj->SetActive(false); });
}

}  // namespace game
