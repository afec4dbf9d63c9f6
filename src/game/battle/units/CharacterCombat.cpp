/*
 * Carries a blow from the choice of a target to the death of the unit it fells. Once canAttack is
 * granted, CharacterAttack picks a target and starts the clip; the damage waits for Attack, which
 * strikes directly or launches a missile. Hit turns away protected units, LoseLife applies the
 * teams' modifiers, and Die takes a unit without life out of its team. From then on CharacterDeath
 * runs each frame and either sends the unit over to its killers or hides the corpse.
 */
#include "engine/anim/Animator.h"
#include "engine/audio/Audio.h"
#include "game/battle/match/GameView.h"
#include "game/battle/teams/TeamManager.h"
#include "game/battle/units/Character.h"
#include "game/battle/units/CharacterUI.h"
#include "game/battle/units/Effects.h"
#include "game/battle/units/ShootMove.h"
#include "game/battle/units/TintEffects.h"
#include "game/player/records/SharedRecords.h"

namespace game {
namespace {

using enum CharacterProfession;

constexpr float kGiantSkillSeconds = 0.83F;
constexpr float kCorpseSeconds = 1.4F;
constexpr float kFallSpeed = 5;
constexpr float kBorderDamageShare = 0.1F;
/// A team on foot may have its eye on an enemy far away; its members strike only from this near.
constexpr float kReachOnFoot = 18;

struct Missile {
  std::string path, hitPath;
};

const std::string kImpact = "FX/Attack/jian_boom";
const std::map<CharacterProfession, Missile> kMissiles = {
    {ZuiHan, {"FX/Attack/JiuPin", "FX/Attack/huoqiu_boom"}},
    {DaMa, {"FX/Attack/ChanZi", kImpact}},
    {ChuShi, {"FX/Attack/PingDiGuo", kImpact}},
    {XiongHaiZi, {"FX/Attack/BangBangTang", kImpact}},
    {DC, {"FX/Skill_new/diaochan/vfx_diaochan_dandao_skill00", "FX/Skill_new/diaochan/vfx_diaochan_hit_skill00"}},
    {SiMaYi, {"FX/Skill_new/simayi/vfx_SiMaYi_dandao_01", "FX/Skill_new/simayi/vfx_SiMaYi_shouji_01"}},
    {XiaoQiao, {"FX/Skill_new/xiaoqiao/vfx_XiaoQiao_gongji_dandao", "FX/Skill_new/xiaoqiao/vfx_XiaoQiao_gongji_hit"}},
};

bool IsAlive(const Ref<Character>& unit) { return unit && !unit->isDeath; }

}  // namespace

bool Character::IsAttacking() const {
  return characterState == CharacterState::ATTACK || characterState == CharacterState::LEFT_ATTACK ||
         characterState == CharacterState::RIGHT_ATTACK;
}

/// A target that has fallen may be up again already, on this side.
bool Character::HasTarget() const { return IsAlive(currentTarget) && currentTarget->teamManager != teamManager; }

void Character::CharacterAttack() {
  if (canAttack) FindAttackTarget();
  // A grant that finds no target is not used up here: canAttack is still set, so the search runs
  // again on the next frame.
  if (!HasTarget()) return CharacterIdle();
  if (std::exchange(canAttack, false)) PlayAttack();
}

void Character::FindAttackTarget() {
  currentTarget = nullptr;
  const TeamManager* enemy = teamManager->attackTarget.Get();
  if (enemy == nullptr || enemy->characters.empty()) return;
  if (!IsRiding()) {
    currentTarget = PickTargetOnFoot(*enemy);
    return;
  }
  // Riders pair off by seat, so a living enemy on the same side with the same index comes first.
  // The random draw that replaces it does not look at life; HasTarget does that afterwards.
  const auto opposite = std::ranges::find_if(enemy->characters, [this](const Ref<Character>& unit) {
    return IsAlive(unit) && unit->seatInfo.direction == seatInfo.direction && unit->seatInfo.index == seatInfo.index;
  });
  // The draw spares the last member while there is another.
  currentTarget = opposite != enemy->characters.end()
                      ? *opposite
                      : enemy->characters[Random::Int(0, enemy->characters.Count() - 1)];
}

/// With no seats to pair them off, units spread their blows over all who can be hurt.
Ref<Character> Character::PickTargetOnFoot(const TeamManager& enemy) const {
  if (Distance(teamManager->Position(), enemy.Position()) > kReachOnFoot) return {};
  const int count = enemy.characters.Count();
  // A random start with wrap-around visits each member at most once: with 5 members and a start of
  // 3, the order is 3, 4, 0, 1, 2.
  const int first = Random::Int(0, count);
  for (int step = 0; step < count; ++step) {
    const auto& unit = enemy.characters[(first + step) % count];
    if (IsAlive(unit) && !unit->IsShielded()) return unit;
  }
  return {};
}

void Character::TeamStopAttack() {
  if (FindByCondition([](const Character& unit) { return !IsHero(unit.profession); })) return;
  FindByCondition([](const Character& unit) { return unit.isViceGeneral; });
}

// Tells whether a living unit matched; if none did, currentTarget keeps its former value. At equal
// distance the earlier member stays chosen.
bool Character::FindByCondition(bool (*isWanted)(const Character&)) {
  if (!teamManager || !teamManager->attackTarget) return false;
  std::optional<float> nearest;
  for (const auto& unit : teamManager->attackTarget->characters) {
    if (!IsAlive(unit) || !isWanted(*unit)) continue;
    const float distance = Distance(Position(), unit->Position());
    if (nearest && distance >= *nearest) continue;
    nearest = distance;
    currentTarget = unit;
  }
  return nearest.has_value();
}

void Character::PlayAttack() {
  if (IsOnSideSeat()) {
    FaceAlongVehicle();
    return SetState(seatInfo.direction == SeatDirection::Left ? CharacterState::LEFT_ATTACK
                                                              : CharacterState::RIGHT_ATTACK);
  }
  const Vec3 target = currentTarget->Position();
  // Aiming at the unit's own height keeps it upright when the target stands higher or lower.
  GetNode().LookAt({target.x, Position().y, target.z});
  SetState(CharacterState::ATTACK);
}

void Character::Attack() {
  // The clip reaches its Shoot event some time after PlayAttack, so the target may have fallen or
  // changed sides since.
  if (isDeath || !teamManager || !HasTarget()) return;
  if (profession >= Giant) Audio::PlayAt("Attack_WJ", Position());
  if (const auto missile = kMissiles.find(profession); missile != kMissiles.end()) {
    return PlayRemoteAttack(missile->second.path, missile->second.hitPath);
  }
  // When the skill comes up, its clip takes the place of the ordinary blow.
  if (profession == Giant && Skill_XY()) return SkillAttack("skill", kGiantSkillSeconds);
  StrikeTarget();
  if (profession != GuanYu && profession != GGuanYu) return;
  DelAttackCount();
  if (teamManager) teamManager->UsePassiveSkill();
}

/// Followers never strike critically, nor do the heroes from `End` on.
float Character::RollDamage() { return IsHero(profession) && profession < End ? GetCritDamage() : GetDamage(); }

void Character::StrikeTarget() {
  // Target and spot are kept from before the hit, because Hit can run the target's death, which
  // moves it to another parent.
  const Ref<Character> target = currentTarget;
  const Vec3 spot = target->hitPosition->Position();
  target->Hit(RollDamage(), this, teamManager);
  PlayEffect(kImpact, spot, 1);
}

Vec3 Character::LaunchPoint() const {
  // The side offsets are stored in the unit's space and need converting, while shootPosition is a
  // node with a world position of its own.
  if (!IsOnSideSeat()) return shootPosition->Position();
  return GetNode().ToWorld(seatInfo.direction == SeatDirection::Left ? leftShootPos : rightShootPos);
}

void Character::PlayRemoteAttack(const std::string& path, const std::string& hitPath, ShotCallback callback) {
  const auto shot = PlaceEffect(path, LaunchPoint())->Get<ShootMove>();
  // Damage is rolled at launch, so a bonus gained during the flight does not change the amount
  // passed here.
  shot->InitShoot(teamManager, RollDamage(), this, currentTarget, hitPath, std::move(callback));
}

void Character::SkillAttack(const std::string& animName, float time) {
  if (isDeath) return;
  // Set without SetState, which would trigger the ordinary attack clip instead of animName.
  characterState = CharacterState::ATTACK;
  m_Animators->Trigger(animName);
  // A timer left from an earlier skill would cut this pose short: one set for 0.83 seconds would
  // end a pose begun 0.5 seconds later after only 0.33.
  skillPoseEnd.Stop();
  skillPoseEnd = After(time, [this] {
    if (isDeath) return;
    AttackOnceBegin = false;
    SetState(CharacterState::IDLE);
  });
}

/// A team's leading hero is safe until it stands alone, or outside the arena.
bool Character::IsShielded() const {
  return IsHero(profession) && !isViceGeneral && !isMonster && !isOutBorder && teamManager &&
         teamManager->characters.Count() > 1;
}

void Character::Hit(float amount, const Ref<Character>& attackCharacter, Ref<TeamManager> attackTeam) {
  // Free units and units about to change sides take no hits; the code below relies on teamManager
  // being set.
  if (isDeath || isResurrection || !teamManager || IsShielded() || teamManager->GetWudi(this)) return;
  // Shows the amount as it came in, before LoseLife applies the teams' modifiers.
  if (GameView::Instance) GameView::Instance->ShowDamage(GetNode(), amount, attackCharacter && attackCharacter->isCrit);
  LoseLife(amount, attackTeam);
  characterUI->SetLifeProgress(life / maxLife);
  if (life < maxLife) SetCharacterUIActive();
  if (life > 0) return modeObj->GetOrAdd<HittedMatEffect>()->Active();
  // The player's hero can't fall before the guide is done.
  if (IsHero(profession) && IsPlayers() && !saved::LobbyGuided().Get()) return AddLife(1, true);
  Die(attackTeam);
}

void Character::LoseLife(float amount, const Ref<TeamManager>& attackTeam) {
  // While isHuixue is set, this branch returns before the damage factors below.
  if (teamManager->isHuixue) {
    const float healed = teamManager->huixue * amount;
    DelLife(amount - healed);
    return AddLife(healed, true);
  }
  // Both factors favour the player: with damageX at 0.2 a player's hit of 50 becomes 60, and with
  // damageY at 0.2 a computer team's 50 becomes 40. Border damage has no team and stays as it is.
  if (attackTeam && attackTeam->IsPlayer()) {
    amount *= 1 + attackTeam->damageX;
  } else if (attackTeam && IsPlayers()) {
    amount *= 1 - teamManager->damageY;
  }
  DelLife(amount);
}

/// Computer teams have levels for followers only.
bool Character::CanJoin(const TeamManager& killers) const { return killers.HasSoldierLevel(profession); }

void Character::Die(const Ref<TeamManager>& attackTeam) {
  // Set first, so that a further hit during the steps below returns at once.
  isDeath = true;
  deathTime = 0;
  GetNode().SetParent(GameView::Instance ? GameView::Instance->characterParent : nullptr);
  characterUI->SetActive(false);
  // Every second kill of a team changes sides.
  isResurrection = attackTeam && ++attackTeam->killCharacterNum % 2 == 0 && CanJoin(*attackTeam);
  // Kept for CharacterDeath on a later frame. The kill was counted before CanJoin was asked, so a
  // refusal at kill 4 leaves the next chance to kill 6.
  teamResurrection = attackTeam;
  if (!isResurrection) PlayFall();
  // Comes last, so the team sees isDeath and isResurrection already decided.
  teamManager->RemoveCharacter(this, attackTeam);
}

void Character::CharacterDeath() {
  SetState(CharacterState::DEATH);
  deathTime += Time::Delta();
  const Vec3 here = Position();
  // The body sinks straight down to height 0, faster from higher up: at height 3, a frame of 0.02
  // seconds moves it (3 + 5) * 0.02 = 0.16.
  GetNode().SetPosition(MoveTowards(here, {here.x, 0, here.z}, (here.y + kFallSpeed) * Time::Delta()));
  // It gets up on the first frame after its death, unless its new team has been wiped out meanwhile.
  if (std::exchange(isResurrection, false) && teamResurrection && teamResurrection->IsInPlay()) return ChangeSides();
  if (deathTime < kCorpseSeconds) return;
  ClearCharacterSkill();
  Vanish();
}

void Character::Vanish() {
  if (modeObj) modeObj->SetActive(false);
  SetActive(false);
}

void Character::ChangeSides() {
  // Read before teamManager changes, because TeamColour asks the current team.
  const Color before = TeamColour();
  teamManager = teamResurrection;
  // Needs the new team for skin and colour, and must precede AddCharacter, since Reborn clears
  // isDeath and a team accepts only living, initialised units.
  InitCharacter(teamManager->GetSoldierLevel(profession), profession, false);
  teamManager->AddCharacter(this, SeatDirection::Left);
  PlayTurnSides(before);
}

void Character::OutHit() {
  const Vec3 here = Position();
  const float now = Time::Now();
  // Updated before Hit, because a leading hero is shielded from damage unless this flag is set.
  isOutBorder = TeamManager::IsOut(here.x, here.z);
  if (isOutBorder && now - characterOutTime <= 1) return;
  // Inside the arena this follows the clock; outside it moves only with each blow, which spaces
  // them more than a second apart.
  characterOutTime = now;
  if (isOutBorder) Hit(maxLife * kBorderDamageShare, nullptr, nullptr);
}

}  // namespace game
