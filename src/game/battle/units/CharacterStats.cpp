/*
 * Works out a unit's combat figures and heals it. InitData loads the base values for its
 * profession and level, adds equipment and bonus skills for the player's heroes, then fixes
 * maxLife; InitMonsterData rescales the outcome, so it has to come after. The getters mix in
 * temporary and team bonuses on each call and leave the stored values alone. attackSpeed is an
 * interval, so a lower value means faster attacks.
 */
#include "game/battle/match/GameView.h"
#include "game/battle/skills/HeroSkillRow.h"
#include "game/battle/teams/TeamManager.h"
#include "game/battle/units/Character.h"
#include "game/battle/units/CharacterUI.h"
#include "game/heroes/equipment/EquipData.h"
#include "game/player/NumberHelper.h"
#include "game/player/UserData.h"

namespace game {
namespace {

constexpr float kBaseCritRate = 0.05F;
constexpr float kBaseCritDamage = 1.5F;
constexpr float kBaseRunSpeed = 5;
constexpr float kShortestAttackInterval = 0.1F;
/// Members run this much slower than their team.
constexpr float kSpeedLag = 0.15F;
constexpr float kMonsterRange = 3;
constexpr float kMonsterLifeFactor = 2;
constexpr float kMonsterDamageFactor = 0.1F;

}  // namespace

bool Character::IsPlayers() const { return teamManager && teamManager->IsPlayer(); }

void Character::InitData() {
  attackSpeed = UserData::GetAttackSpeedByProfession(profession, level);
  damage = UserData::GetAttackByProfession(profession, level, IsPlayers());
  life = UserData::GetLifeByProfession(profession, level, IsPlayers());
  attackRang = UserData::GetAttackRangByProfession(profession, level);
  recovery = UserData::GetRecoveryByProfession(profession, level);
  passiveSkillAddCritP = passiveSkillAddDamageP = moveSpeedDown = 0;
  CritRate = kBaseCritRate;
  CritDamage = kBaseCritDamage;
  runSpeed = kBaseRunSpeed;
  if (IsHero(profession) && IsPlayers()) {
    const auto worn = EquipData::Instance().GetHeroEquipAddProperty(profession);
    InitAddLife(worn.life);
    InitAddDamage(worn.attack);
    InitAddAttackSpeed(worn.attackSpeed);
    InitAddRecovery(worn.recovery);
    InitHeroSkillBuff();
  }
  // Taken last, so that the full life includes the bonuses above.
  maxLife = life;
}

void Character::InitAddLife(float fraction) {
  // The fraction is of the base, looked up afresh, so bonuses add up instead of compounding: 100
  // with 0.2 and 0.1 ends at 130.
  life += UserData::GetLifeByProfession(profession, level, IsPlayers()) * fraction;
}

void Character::InitAddDamage(float fraction) {
  damage += UserData::GetAttackByProfession(profession, level, IsPlayers()) * fraction;
}

void Character::InitAddAttackSpeed(float fraction) {
  attackSpeed -= UserData::GetAttackSpeedByProfession(profession, level) * fraction;
}

/// The bonus skills of every hero that the player owns count for each of the player's heroes.
void Character::InitHeroSkillBuff() {
  for (const auto& row : DataHeroSkill::Rows()) {
    if (SkillTypeOf(row) != SkillType::Bonus) continue;
    if (UserData::GetHeroUnlock(ProfessionOf(row.Int(HeroSkillType::CharacterID))) == 0) continue;
    AddHeroSkillBuffDamage(row.Int(HeroSkillType::BuffType), NumberHelper::ToFloat(CellAtPlayersLevel(row)));
  }
}

void Character::AddHeroSkillBuffDamage(int buffType, float amount) {
  // The order gives buffType its meaning, counting from 1: 1 is life and 5 is crit rate. Values
  // outside the list are ignored.
  static const List<void (Character::*)(float)> kBuffs = {&Character::InitAddLife, &Character::InitAddDamage,
                                                          &Character::InitAddRecovery, &Character::InitAddCritDamage,
                                                          &Character::InitAddCritRate};
  if (kBuffs.HasIndex(buffType - 1)) (this->*kBuffs[buffType - 1])(amount);
}

void Character::InitMonsterData() {
  isMonster = true;
  attackRang = kMonsterRange;
  // Scales what is already there, so a second call would do it again: life 100 becomes 200, then
  // 400.
  maxLife = life = life * kMonsterLifeFactor;
  damage *= kMonsterDamageFactor;
}

float Character::GetDamage() const {
  // Teams only look the unit up in their lists.
  const float teamBonus =
      teamManager ? teamManager->GetSkillAddDamage(const_cast<Character*>(this)) + teamManager->buffAddDamage : 0;
  // The bonuses are summed before the strengthening factor applies: 100 damage with 0.2 and 0.1 at
  // a factor of 1.5 gives 195.
  return strengthenDamagePer * (damage * (1 + passiveSkillAddDamageP + teamBonus));
}

float Character::GetCritDamage() {
  // Each call rolls anew and overwrites isCrit, so call it once per hit and read isCrit before the
  // next roll.
  isCrit = Random::Float(0, 1) <= CritRate + passiveSkillAddCritP;
  return isCrit ? GetDamage() * CritDamage : GetDamage();
}

float Character::GetAttackSpped() const {
  // An interval of 1 with a team bonus of 0.3 becomes 0.7. The floor keeps a large bonus from
  // bringing it to zero or below.
  return std::max(attackSpeed * (1 - (teamManager ? teamManager->skillAddAttackSpeed : 0)), kShortestAttackInterval);
}

float Character::GetFightingCapacity() const {
  return UserData::GetCharacterFighting(profession, GetDamage(), GetAttackSpped(), life, recovery);
}

void Character::AddLife(float amount, bool show) {
  if (isDeath) return;
  // Checked before the life changes, so that a heal which fills the bar still shows its number.
  if (amount > 0 && show && life < maxLife && GameView::Instance) GameView::Instance->ShowAddLife(GetNode(), amount);
  AddLifeData(amount);
  characterUI->SetLifeProgress(life / maxLife);
}

void Character::AutoAddLife() {
  if (recovery <= 0 || Time::Now() - addLifeTime <= 1) return;
  addLifeTime = Time::Now();
  AddLife(maxLife * recovery, true);
}

// The team's speed overrides the argument, which counts for a unit without a team. A speed of 5
// gives 4.85.
void Character::ChangeSpeed(float speed) { runSpeed = (teamManager ? teamManager->moveSpeed : speed) - kSpeedLag; }

}  // namespace game
