/*
 * Sets a unit up for a life, drives it each frame and strips it when its pool takes it back.
 * InitCharacter stores level and profession, puts on a model, paints it and hands over to Reborn,
 * which clears the last life before it loads the stats and the bar. teamManager must be set before
 * InitCharacter, since the model's colour and, in the melee, its path are read from it. OnFrame
 * then lets StateUpdate choose between dying, idling, riding and walking.
 */
#include "game/battle/units/Character.h"

#include "engine/anim/Animator.h"
#include "engine/physics/Collider.h"
#include "game/battle/teams/TeamManager.h"
#include "game/battle/units/AnimatorEvent.h"
#include "game/battle/units/CharacterUI.h"
#include "game/battle/units/SoldierData.h"
#include "game/services/debug/DebugWindow.h"
#include "game/shell/ApplicationManager.h"
#include "game/tables/FollowerTables.h"

namespace game {
namespace {

constexpr int kUnreachableLevel = 999999;
constexpr float kMeleeAttackRange = 3;

/// By `CharacterState`.
const List<std::string_view> kClips = {"idle",        "idle2",       "run",         "attack",     "death",
                                       "jump",        "down",        "left_idle1",  "left_idle2", "left_attack",
                                       "right_idle1", "right_idle2", "right_attack"};

// Relies on the enum's order: ChuShi gets 2.4, any other profession before Giant 1.2, and Giant
// and those after it 3.
float BarHeight(CharacterProfession profession) {
  if (profession == CharacterProfession::ChuShi) return 2.4F;
  return profession < CharacterProfession::Giant ? 1.2F : 3;
}

/// Tells a unit when its pool takes it back.
class CharacterPoolObject final : public PoolObject {
 public:
  void OnRecycle() override { GetNode().Get<Character>()->OnRecycled(); }
};

}  // namespace

REGISTER_COMPONENT(Character);
REGISTER_COMPONENT(CharacterPoolObject);

Ref<Character> Character::TeamMemberOf(const Collider& collider) {
  return Contains(collider.Tag(), kTeamTag) ? collider.GetNode().Get<Character>() : nullptr;
}

void Character::Bind(Binder& bind) { BIND_FIELDS(shootPosition, hitPosition, xuanyunFXObj, bodyEffects, characterUI); }

void Character::InitCharacter(int newLevel, CharacterProfession newProfession, bool isInit) {
  // Stays false until Reborn ends, because a team accepts only initialised units and this one is
  // half built.
  initCharacter = false;
  level = newLevel;
  profession = newProfession;
  if (ApplicationManager::isMeleeScene()) return InitCharacter_Melee(isInit);
  if (!IsHero(profession)) {
    soldierSkillLevel = DataSoldiersConfig::Row(ValueOf(profession)).Int(SoldiersConfigType::UnLockSkillLevel);
  }
  WearModel(SoldierData::GetPath(profession));
  InitMesh();
  Reborn(isInit);
}

/// In the melee every kind wears its team's skin, and followers have no stage skills.
void Character::InitCharacter_Melee(bool isInit) {
  soldierSkillLevel = kUnreachableLevel;
  WearModel(SoldierData::GetSkinPath(teamManager ? teamManager->modelType : ModelType::RubberMan));
  InitMesh();
  Reborn(isInit);
  if (isInit) PlayInit();
  attackRang = kMeleeAttackRange;
}

void Character::WearModel(const std::string& path) {
  // The old model forgets its unit before it goes back to the pool, so an event from its clips
  // meets a null role.
  if (modeObj) {
    // Windows take their models from the same pools.
    modeObj->Get<AnimatorEvent>()->Init(nullptr);
    modeObj->GetInChildren<Model>()->skin.a = 0;
    Pools::Return(std::exchange(modeObj, nullptr));
  }
  modeObj = Pools::Take(path, GetNode());
  modeObj->GetOrAdd<AnimatorEvent>()->Init(this);
  m_Animators = modeObj->GetInChildren<Animator>();
  // Written directly, so no clip is triggered on the new animator.
  characterState = CharacterState::IDLE;
  TakeAnchors();
}

void Character::InitMesh() { modeObj->GetInChildren<Model>()->skin = TeamColour(); }

Color Character::TeamColour() const { return SoldierData::GetTeamColor(teamManager ? teamManager->teamIndex : 0); }

/// An anchor that the model lacks stays where it was.
void Character::TakeAnchors() {
  for (const auto& anchor : modeObj->Children()) {
    // Anchors are placed in the model's space, so its scale is applied to get an offset for the
    // unit: height 2 on a model scaled by 1.5 becomes 3.
    const Vec3 place = anchor->LocalPosition() * modeObj->LocalScale();
    const std::string& name = anchor->Name();
    if (name == "attack" || name == "gongji") shootPosition->SetLocalPosition(place);
    if (name == "left_attack") leftShootPos = place;
    if (name == "right_attack") rightShootPos = place;
    if (name == "shouji") hitPosition->SetLocalPosition(place);
    if (name == "buff") xuanyunFXObj->SetLocalPosition(place);
  }
}

void Character::Reborn(bool isInit) {
  ForgetLastLife();
  GetNode().SetTag(kFreeTag);
  GetNode().Get<Collider>()->SetEnabled(true);
  InitData();
  InitUI(isInit);
  initCharacter = true;
}

void Character::ForgetLastLife() {
  ClearCharacterSkill();
  StopAllRoutines();
  for (RoutineHandle* timer : {&skillPoseEnd, &critBonusEnd, &stunEnd}) timer->Stop();
  for (const auto& effect : bodyEffects->Children()) Pools::Return(effect);
  xuanyunFXObj->SetActive(false);
  isDeath = isResurrection = isMonster = isOutBorder = isCrit = canAttack = AttackOnceBegin = false;
  currentTarget = nullptr;
  randomIdle = CharacterState::IDLE;
  strengthenDamagePer = 1;
  strengthenAttackCount = 0;
  jumpTime = deathTime = 0;
  // Restarts the border clock, so OutHit waits more than a second before it deals damage.
  characterOutTime = Time::Now();
}

void Character::OnRecycled() {
  // Has to come first, because it clears isDeath, which a recycled unit must end up with set.
  ForgetLastLife();
  if (modeObj) modeObj->SetActive(false);
  // Whoever still holds it sees a dead unit.
  isDeath = true;
  initCharacter = isViceGeneral = isAppointedViceGeneral = false;
  teamManager = nullptr;
  followTarget = nullptr;
  seatInfo = {};
  skills.clear();
}

void Character::PlayHide(float time) {
  After(time, [this] {
    ClearCharacterSkill();
    if (!isDeath) return;
    StopAllRoutines();
    // A dead hero's node goes back to the pool, while a dead follower is only hidden.
    if (IsHero(profession)) return Pools::Return(GetNode());
    Vanish();
  });
}

void Character::InitUI(bool isInit) {
  characterUI->SetStar(0);
  characterUI->SetActive(false);
  if (!isInit) SetCharacterUIActive();
  if (teamManager) characterUI->SetTeamColor(IsPlayers() ? CharacterUI::kPlayerColor : CharacterUI::kComputerColor);
  characterUI->SetLifeProgress(1);
  characterUI->GetNode().SetLocalPosition({0, BarHeight(profession), 0});
}

void Character::SetCharacterUIActive() {
  if (DebugWindow::LifebarUI) characterUI->SetActive(true);
}

void Character::SetState(CharacterState state) {
  // An unchanged state returns here, so callers may repeat it every frame without restarting the
  // clip. RESURGENCE and NONE, at 13 and 14, lie past the 13 entries of kClips and change the
  // state without a clip.
  if (std::exchange(characterState, state) == state) return;
  if (m_Animators && kClips.HasIndex(ValueOf(state))) m_Animators->Trigger(kClips[ValueOf(state)]);
}

void Character::OnFrame() {
  StateUpdate();
  // Skills keep stepping while the unit lies dead, until CharacterDeath clears them with the
  // corpse.
  if (!m_CurSkills.empty()) UpSkill();
}

void Character::StateUpdate() {
  if (isDeath) return CharacterDeath();
  if (!teamManager) return SetState(CharacterState::IDLE);
  AutoAddLife();
  OutHit();
  // Asked again because OutHit may just have killed the unit and taken it out of its team.
  if (isDeath || characterState == CharacterState::RESURGENCE) return;
  if (!IsRiding()) {
    CharacterAttack();
    return CharacterFollow();
  }
  if (characterState == CharacterState::DOWN) {
    CharacterDown();
  } else if (characterState == CharacterState::JUMP) {
    CharacterJump();
  } else {
    CharacterAttack();
  }
  ReListPosition();
}

}  // namespace game
