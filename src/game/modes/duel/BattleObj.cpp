/*
 * Carries one hero through a duel: setup picks the model, colours and stats, and then each step
 * from the scene picks a target, walks to it or strikes. A blow ends in the victim's BeAttack, at
 * once or when a pooled projectile arrives, and a fatal one takes the victim out of the scene's
 * list for its side, which is what ends the fight. Setup reads BattleScene::Instance, so the scene
 * and both line-ups must be in place before a hero is made.
 */
#include "game/modes/duel/BattleObj.h"

#include "engine/anim/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/nav/NavAgent.h"
#include "engine/render/Model.h"
#include "engine/render/ModelData.h"
#include "engine/render/WorldGraphics.h"
#include "game/battle/units/DamageUI.h"
#include "game/battle/units/SoldierData.h"
#include "game/battle/units/TintEffects.h"
#include "game/heroes/equipment/EquipData.h"
#include "game/heroes/followers/SoldierMgr.h"
#include "game/modes/duel/BattleScene.h"
#include "game/player/NumberHelper.h"
#include "game/player/UserData.h"

namespace game {
namespace {

using enum CharacterProfession;

constexpr float kLeastLuck = 0.9F, kMostLuck = 1.1F;
constexpr float kShotDelay = 0.3F, kFlashDelay = 0.01F, kEffectSeconds = 1, kCorpseSeconds = 1.2F;
constexpr float kShotSpeed = 100, kArrivalDistance = 0.3F;
constexpr Vec3 kNumberOffset{0, 0.8F, -0.5F};

struct Shot {
  std::string projectile, hit;
};

// Heroes listed here attack with a projectile; those that are absent strike their target directly
// in Attack.
const std::map<CharacterProfession, Shot> kShots{
    {DC,
     {"FX/Skill_new/diaochan/vfx_diaochan_dandao_skill00_battle", "FX/Skill_new/diaochan/vfx_diaochan_hit_skill00"}},
    {SiMaYi, {"FX/Skill_new/simayi/vfx_SiMaYi_dandao_01", "FX/Skill_new/simayi/vfx_SiMaYi_shouji_01"}},
    {XiaoQiao, {"FX/Skill_new/xiaoqiao/vfx_XiaoQiao_gongji_dandao", "FX/Skill_new/xiaoqiao/vfx_XiaoQiao_gongji_hit"}},
};

/// By `BattleObj::State`.
const List<std::string> kClips{"idle", "run", "attack", "death"};

}  // namespace

REGISTER_COMPONENT(BattleObj);

void BattleObj::Bind(Binder& bind) {
  BIND_FIELDS(shootPosition, hitPosition, ring, marker, plate, lifeBar, nameText);
  BIND_PROPERTIES(skins, plates, modelScale, crowdedScale, crowdedLabel, longest);
}

// The identity fields come first because WearModel and ReadStats read them. fullLife comes last,
// so that the life bar is measured against life with bonuses or luck already in it.
void BattleObj::InitHero(CharacterProfession hero, int heroLevel, bool isOwn) {
  profession = hero;
  level = heroLevel;
  isMyTeam = isOwn;
  m_Agent = GetNode().Get<NavAgent>();
  m_Agent->speed = kRunSpeed;
  WearModel();
  ReadStats();
  fullLife = heroLife;
}

// Scale and length cap shrink together on a crowded field. With modelScale 1, crowdedScale 0.5 and
// longest 2, the cap is 1: a mesh 3 long would come to 1.5, so it is scaled by 1/3 instead. A
// missing model counts as length 0 and so stays clear of the division. The ring's radius is
// multiplied in place, so a second run on the same unit would shrink it again.
void BattleObj::WearModel() {
  modeObj = Instantiate(SoldierData::GetPath(profession), GetNode());
  const Ref<Model> model = modeObj->Get<Model>();
  const float length = model->GetModel() ? model->GetModel()->mesh.bounds.Size().z : 0;
  const bool isCrowded = BattleScene::Instance->IsCrowded();
  const float shrink = isCrowded ? crowdedScale / modelScale : 1;
  const float scale = modelScale * shrink, cap = longest * shrink;
  modeObj->SetLocalScale(length * scale > cap ? cap / length : scale);
  if (isCrowded) marker->SetLocalPosition(kUp * crowdedLabel);
  m_Animators = modeObj->Get<Animator>();
  shootPosition->SetPosition(modeObj->Find("gongji")->Position());
  hitPosition->SetPosition(modeObj->Find("shouji")->Position());
  ring->radius *= shrink;
  DressInSideColours(*model);
  nameText->SetText(Str(SoldierMgr::GetName(profession), " ", level, "级"));
}

void BattleObj::DressInSideColours(Model& model) {
  const int side = isMyTeam ? 0 : 1;
  model.skin = skins[side];
  ring->SetColor(skins[side]);
  lifeBar->SetColor(skins[side]);
  plate->SetColor(plates[side]);
}

// Uses three consecutive orders, as kLabelOrders states: a label at 20 fills 20 to 22, and the
// next may start at 23.
void BattleObj::StackLabel(int order) {
  plate->sortOrder = order;
  lifeBar->sortOrder = order + 1;
  nameText->sortOrder = order + 2;
}

void BattleObj::ReadStats() {
  heroAttack = UserData::GetAttackByProfession(profession, level, isMyTeam);
  heroLife = UserData::GetLifeByProfession(profession, level, isMyTeam);
  attackSpeed = UserData::GetAttackSpeedByProfession(profession, level);
  attackRang = UserData::GetAttackRangByProfession(profession, level);
  if (isMyTeam) {
    const EquipBonus bonus = EquipData::Instance().GetHeroEquipAddProperty(profession);
    heroAttack += heroAttack * bonus.attack;
    heroLife += heroLife * bonus.life;
    attackSpeed += bonus.attackSpeed;
  } else {
    // The opponent's attack and life are rolled separately, once at setup: a table attack of 200
    // ends up between 180 and 220.
    heroAttack *= Random::Float(kLeastLuck, kMostLuck);
    heroLife *= Random::Float(kLeastLuck, kMostLuck);
  }
}

// Target and destination are renewed on each step, so the hero follows a moving enemy. Within
// range it turns to the target and waits until more than attackSpeed seconds have passed since its
// last attack; during that wait the state stays as it was.
void BattleObj::UpState() {
  FindAttackTarget();
  if (!currentTarget) return SetState(State::Idle);
  const Vec3 goal = currentTarget->GetNode().Position();
  m_Agent->stoppingDistance = attackRang;
  m_Agent->SetDestination(goal);
  if (Distance(GetNode().Position(), goal) > attackRang) return SetState(State::Run);
  GetNode().LookAt(goal);
  if (Time::Now() - attackTime <= attackSpeed) return;
  attackTime = Time::Now();
  Attack();
}

// Only a strictly smaller distance replaces the choice, so a tie keeps the earlier unit in the
// list. An empty enemy side leaves currentTarget null, which UpState turns into Idle.
void BattleObj::FindAttackTarget() {
  currentTarget = nullptr;
  float nearest = std::numeric_limits<float>::max();
  for (const Ref<BattleObj>& enemy : BattleScene::Instance->Side(!isMyTeam)) {
    if (!enemy) continue;
    if (const float distance = Distance(GetNode().Position(), enemy->GetNode().Position()); distance < nearest) {
      nearest = distance;
      currentTarget = enemy;
    }
  }
}

void BattleObj::Attack() {
  Audio::PlayAt("Attack_WJ", GetNode().Position());
  if (const auto ranged = kShots.find(profession); ranged != kShots.end()) {
    // The paths are copied now, but target and damage are read when the callback fires, so the
    // shot goes to whoever is currentTarget by then.
    After(kShotDelay, [this, shot = ranged->second] { Shoot(shot.projectile, shot.hit); });
  } else {
    currentTarget->PlayHitFX();
    currentTarget->BeAttack(heroAttack);
  }
  SetState(State::Attack);
}

void BattleObj::Shoot(const std::string& projectile, const std::string& hitPath) {
  const Ref<Node> shot = Pools::Take(projectile, GetNode().Parent());
  shot->SetPosition(shootPosition->Position());
  shot->GetOrAdd<ShootMoveBattle>()->InitShoot(currentTarget, heroAttack, hitPath);
}

// Life may fall below zero, hence the clamp: 100 life less 130 gives -30 and a bar of width 0. A
// shot can still land on a dead unit, and isDeath keeps Die from running twice.
bool BattleObj::BeAttack(float damage) {
  heroLife -= damage;
  lifeBar->GetNode().SetLocalScale({Clamp01(heroLife / fullLife), 1, 1});
  ShowDamage(this, damage);
  After(kFlashDelay, [this] { modeObj->GetOrAdd<HittedMatEffect>()->Active(); });
  if (heroLife <= 0 && !isDeath) Die();
  return isDeath;
}

void BattleObj::Die() {
  // Must come before isDeath is set, as SetState ignores a dead unit and the death clip would not
  // play.
  SetState(State::Death);
  isDeath = true;
  m_Agent->SetEnabled(false);
  marker->SetActive(false);
  ring->GetNode().SetActive(false);
  // From here on the unit is neither stepped nor chosen as a target, though its node stays for 1.2
  // seconds.
  BattleScene::Instance->Side(isMyTeam).Remove(this);
  GetNode().Destroy(kCorpseSeconds);
}

// The effect hangs under the unit's parent, so it does not go with the unit when that is
// destroyed.
Ref<Node> BattleObj::PlayEffect(const std::string& path, Vec3 position) {
  Ref<Node> effect = Pools::Take(path, GetNode().Parent());
  effect->SetPosition(position);
  Pools::Return(effect, kEffectSeconds);
  return effect;
}

void BattleObj::PlayHitFX() { PlayEffect("FX/Attack/jian_boom", hitPosition->Position()); }

void BattleObj::ShowNumber(const std::string& path, AnyNode over, float damage) {
  const Ref<Node> number = PlayEffect(path, over->Position() + kNumberOffset);
  number->Get<DamageUI>()->ShowDamage("-" + NumberHelper::ToStringScientific(damage));
}

// Triggers the clip directly, even a repeated one, which SetState would skip. Recording its name
// lets the later return to Idle see a different clip and play.
void BattleObj::SkillAttack(const std::string& animName, float time) {
  if (isDeath) return;
  StopAllRoutines();
  m_Agent->ResetPath();
  nowAnimName = animName;
  m_Animators->Trigger(animName);
  After(time, [this] { SetState(State::Idle); });
}

void BattleObj::SetState(State state) {
  const std::string& clip = kClips[static_cast<int>(state)];
  if (isDeath || clip == nowAnimName) return;
  nowAnimName = clip;
  m_Animators->Trigger(clip);
}

// A pooled shot still holds the values of its last flight, so each field is overwritten; clearing
// isRemove sets it moving.
void ShootMoveBattle::InitShoot(Ref<BattleObj> target, float amount, std::string hitEffect) {
  isRemove = false;
  beAttackCharacter = std::move(target);
  damage = amount;
  hitPath = std::move(hitEffect);
}

// At 60 frames a second a shot covers about 1.67 units a frame, so 5 units take about three
// frames. Damage lands on the frame that finds the shot within 0.3 of hitPosition, not on the one
// that moves it there. If the target is gone, the shot ends without damage.
void ShootMoveBattle::OnFrame() {
  if (isRemove) return;
  if (!beAttackCharacter) return Finish();
  const Vec3 here = GetNode().Position(), aim = beAttackCharacter->hitPosition->Position();
  GetNode().LookAt(aim);
  if (Distance(here, aim) >= kArrivalDistance) {
    return GetNode().SetPosition(MoveTowards(here, aim, kShotSpeed * Time::Delta()));
  }
  Finish();
  beAttackCharacter->BeAttack(damage);
  beAttackCharacter->PlayEffect(hitPath, aim);
}

// Its trails clear themselves as it is hidden.
void ShootMoveBattle::Finish() {
  isRemove = true;
  Pools::Return(GetNode());
}

}  // namespace game
