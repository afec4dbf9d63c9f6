#pragma once

#include "game/battle/CharacterProfession.h"
#include "game/battle/skills/SkillData.h"
#include "game/battle/teams/SeatInfo.h"
#include "game/battle/units/CharacterSkill.h"

namespace engine {
class Animator;
class Collider;
}  // namespace engine

namespace game {

class CharacterUI;
class SkillInstance;
class TeamManager;

/// What a unit's model is playing. After `NONE`, any state starts its clip afresh.
NAMED_ENUM(CharacterState, IDLE, IDLE2, RUN, ATTACK, DEATH, JUMP, DOWN, LEFT_IDLE1, LEFT_IDLE2, LEFT_ATTACK,
           RIGHT_IDLE1, RIGHT_IDLE2, RIGHT_ATTACK, RESURGENCE, NONE);

/// One unit of any battle: standing free, riding its team's vehicle, or on foot in its team's formation.
class Character : public Component {
 public:
  /// Replaces a shot's hit; it gets no unit when the target was lost.
  using ShotCallback = std::function<void(const Ref<Character>&)>;

  static constexpr const char* kTemplate = "Character/Character";
  static constexpr const char* kFreeTag = "Character";

  /// The unit that a collider belongs to, if it is a member of any team.
  static Ref<Character> TeamMemberOf(const Collider& collider);

  void Bind(Binder& bind) override;
  void OnFrame() override;
  /// Its pool has taken it back: it keeps nothing of this life.
  void OnRecycled();

  // Life cycle (Character.cpp, CharacterMovement.cpp).
  /// The stats and the skin depend on `teamManager`. `isInit` is for a free unit, whose bar starts hidden.
  void InitCharacter(int newLevel, CharacterProfession newProfession, bool isInit);
  /// Puts on the model template at `path` in place of its own.
  void WearModel(const std::string& path);
  /// Paints the model in its team's colour, or grey for a free unit.
  void InitMesh();
  Color TeamColour() const;
  /// After `time` seconds, breaks off its skills and, if it is dead by then, takes it off the field.
  void PlayHide(float time);
  void SetState(CharacterState state);
  void CharacterIdle();
  const std::string& Tag() const { return GetNode().Tag(); }
  Vec3 Position() const { return GetNode().Position(); }

  // Effects (CharacterEffects.cpp).
  void PlayDeath();
  /// The flourish of a unit that boards, and its clothes turning from grey to its new team's colour.
  void PlayRecruit();
  /// Its clothes turn from the colour `from` to its team's.
  void PlayDyeChange(Color from);
  /// The flourish of a unit that has gone over to its killers, who wore the colour `from`.
  void PlayTurnSides(Color from);
  /// The flourish of a unit that falls, in its team's colour.
  void PlayFall();
  void PlayInit();
  /// The flourish for a kill.
  void PlayJisha();
  void PlayUpStar();
  void PlaySpeedUp(float time);
  void PlayAttackUp(float time);
  void PlaHuiXue(float time);
  void PlayBackHurt();
  /// The revival effect, after which a unit marked `isResurrection` can be hit again.
  void PlayResurgence();
  /// A pooled effect that moves with the unit, for the caller to return.
  Ref<Node> WearEffect(const std::string& path);
  void PlayOnBody(const std::string& path, float time, Vec3 place = Vec3(0));

  // Stats (CharacterStats.cpp). The `InitAdd` amounts are fractions of the table's value.
  void InitMonsterData();
  void InitAddLife(float fraction);
  void InitAddDamage(float fraction);
  void InitAddAttackSpeed(float fraction);
  void InitAddRecovery(float amount) { recovery += amount; }
  void InitAddCritDamage(float amount) { CritDamage += amount; }
  void InitAddCritRate(float amount) { CritRate += amount; }
  float GetDamage() const;
  /// Rolls for a critical hit, and keeps the outcome in `isCrit`.
  float GetCritDamage();
  float GetAttackSpped() const;
  float GetFightingCapacity() const;
  void AddLife(float amount, bool show);
  // These two show nothing, and never kill.
  void AddLifeData(float amount) { life = std::min(maxLife, life + amount); }
  void DelLife(float amount) { life = std::max(0.0F, life - amount); }
  void ChangeSpeed(float speed);
  float GetRunSpeed() const { return runSpeed * (1 - moveSpeedDown); }

  // Combat (CharacterCombat.cpp).
  /// The strike, at its moment in the attack clip.
  void Attack();
  void PlayRemoteAttack(const std::string& path, const std::string& hitPath, ShotCallback callback = nullptr);
  /// The attacker and its team may be missing; the death then counts as nobody's kill.
  void Hit(float amount, const Ref<Character>& attackCharacter, Ref<TeamManager> attackTeam);
  /// Plays a skill's clip, and holds the unit for `time` seconds.
  void SkillAttack(const std::string& animName, float time);
  /// Aims at the enemy team's nearest follower, or else its nearest vice general.
  void TeamStopAttack();

  // Skills (CharacterSkills.cpp).
  /// Builds a hero's cooldowns, without which it casts nothing by itself. The crowd battle and the melee never do.
  virtual void InitSkill();
  /// Its first active skill, once `InitSkill` has run.
  Ref<CharacterSkill> GetHeroSkill() const;
  /// Casts whatever the cooldown says; false when there is no such skill.
  bool UseSkill(int skillId);
  bool UseAttackSkill();
  void UseFleeSkill();
  void UsePassiveSkill();
  bool IsCanUseSkill() const { return m_CurSkills.empty(); }
  /// Breaks off every running skill.
  void ClearCharacterSkill();
  // The followers' stage skills; each is true when its chance came up.
  bool Skill_BackHurt(const Ref<Character>& attackCharacter, float hitDamage);
  bool Skill_HJ();
  bool Skill_TJ();
  bool Skill_BD();
  bool Skill_XY();

  // Timed modifiers. Where they overlap, the first to run out ends them all; only the critical bonus is renewed.
  void SetMoveSpeedDown(float down, float time);
  void SetStrengthenDamagePer(float value, float time);
  void AddPassiveSkillDamage(float add, float limit);
  void AddPassiveSkillCrit(float add, float time, float limit);
  /// Spends one strengthened attack, if any is left.
  void DelAttackCount();
  /// A stun only shows its mark; the unit keeps acting.
  void SetVertigoTime(float time);
  bool GetVertigo() const { return stunEnd.IsRunning(); }

  CharacterProfession profession = CharacterProfession::ZuiHan;
  CharacterState characterState = CharacterState::IDLE;
  /// The idle drawn for a side seat; `IDLE` when the next one is to be drawn.
  CharacterState randomIdle = CharacterState::IDLE;
  int level = 1;
  float life = 0;
  float maxLife = 0;
  float damage = 0;
  /// Seconds between attacks; it counts only towards the fighting capacity.
  float attackSpeed = 0;
  float attackRang = 2;
  /// The share of `maxLife` regained each second.
  float recovery = 0;
  float CritRate = 0;
  float CritDamage = 1;
  float runSpeed = 0;
  float moveSpeedDown = 0;
  float strengthenDamagePer = 1;
  float passiveSkillAddCritP = 0;
  float passiveSkillAddDamageP = 0;
  int strengthenAttackCount = 0;
  /// A strengthened attack has just been spent.
  bool AttackOnceBegin = false;
  bool isCrit = false;

  /// A team accepts only initialised, living units.
  bool initCharacter = false;
  bool isDeath = false;
  /// About to change sides, or just captured; it takes no hits meanwhile.
  bool isResurrection = false;
  bool isOutBorder = false;
  /// Ranks below its team's leader: made so, or a second hero that joined a team which already had one.
  bool isViceGeneral = false;
  /// Made a vice general when it was created, wherever it serves since.
  bool isAppointedViceGeneral = false;
  bool isMonster = false;
  /// Granted by the team for one strike.
  bool canAttack = false;

  /// Null for a free unit.
  Ref<TeamManager> teamManager;
  SeatInfo seatInfo;
  /// Its place in the formation of a team that has no vehicle.
  Ref<Node> followTarget;
  Ref<Character> currentTarget;
  Ref<Node> modeObj;
  Ref<Node> shootPosition;
  Ref<Node> hitPosition;
  Ref<CharacterUI> characterUI;
  std::map<int, std::shared_ptr<CharacterSkill>> skills;

 protected:
  /// Takes the damage for standing outside the arena.
  virtual void OutHit();
  virtual void FindAttackTarget();
  /// Whether it may get up again on the side of the team that has killed it: only if that team has a level for it.
  bool CanJoin(const TeamManager& killers) const;

 private:
  void InitCharacter_Melee(bool isInit);
  void Reborn(bool isInit);
  void ForgetLastLife();
  void TakeAnchors();
  void InitUI(bool isInit);
  void SetCharacterUIActive();
  void StateUpdate();
  bool IsRiding() const;
  bool IsOnSideSeat() const;
  bool IsAttacking() const;
  Vec3 SeatPosition() const;
  void CharacterJump();
  void CharacterDown();
  void ReListPosition();
  void CharacterFollow();
  void FaceAlongVehicle();

  void InitData();
  void InitHeroSkillBuff();
  void AddHeroSkillBuffDamage(int buffType, float amount);
  bool IsPlayers() const;
  void AutoAddLife();

  void CharacterAttack();
  bool FindByCondition(bool (*isWanted)(const Character&));
  Ref<Character> PickTargetOnFoot(const TeamManager& enemy) const;
  bool HasTarget() const;
  void PlayAttack();
  float RollDamage();
  Vec3 LaunchPoint() const;
  void StrikeTarget();
  bool IsShielded() const;
  void LoseLife(float amount, const Ref<TeamManager>& attackTeam);
  void Die(const Ref<TeamManager>& attackTeam);
  void CharacterDeath();
  void Vanish();
  void ChangeSides();

  void InitHeroSkill();
  bool UseReadySkill(SkillType type);
  bool TryStageSkill(CharacterProfession kind);
  bool BeginSkill(int skillId);
  void UpSkill();

  Ref<Animator> m_Animators;
  /// The stun mark, and the parent of the effects that it wears.
  Ref<Node> xuanyunFXObj, bodyEffects;
  Vec3 leftShootPos{0}, rightShootPos{0};
  Ref<TeamManager> teamResurrection;
  float jumpTime = 0;
  float deathTime = 0;
  float addLifeTime = 1;
  float characterOutTime = 0;
  int soldierSkillLevel = 0;
  SkillData m_SkillData;
  List<std::shared_ptr<SkillInstance>> m_CurSkills;
  RoutineHandle skillPoseEnd, critBonusEnd, stunEnd;
};

}  // namespace game
