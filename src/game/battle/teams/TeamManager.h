#pragma once

#include "game/battle/CharacterProfession.h"
#include "game/battle/teams/CarPoints.h"
#include "game/battle/teams/Dice.h"
#include "game/battle/teams/StateMachine.h"
#include "game/battle/units/SoldierData.h"

namespace engine {
class GroundRing;
class NavAgent;
}  // namespace engine

namespace game {

class Car;
class Character;
class CharacterSkill;
class FlageImage;
class RecruitCharacterTrigger;
class TeamManager;

NAMED_ENUM(EnumTeamType, Player, Team);

using Teams = List<Ref<TeamManager>>;
using Units = List<Ref<Character>>;

/// What belongs to a team is tagged with this and the team's index.
inline constexpr std::string_view kTeamTag = "Team";

/// The first of the nearest teams or units, or none.
template <class T>
Ref<T> NearestTo(Vec3 place, const List<Ref<T>>& candidates) {
  Ref<T> nearest;
  float least = 0;
  for (const Ref<T>& candidate : candidates) {
    if (!candidate) continue;
    const float distance = Distance(place, candidate->Position());
    if (nearest && distance >= least) continue;
    nearest = candidate;
    least = distance;
  }
  return nearest;
}

/// One side of a battle: its members, what it sees, its state and its buffs. It rides a vehicle or goes on foot; on
/// foot its members have no seats, and each is given a `followTarget` in the formation.
class TeamManager : public Component {
 public:
  void Bind(Binder& bind) override;
  /// Moves the flag and keeps the taunt clock.
  void OnLateFrame() override;

  // Set-up. `aiLevel` is the five follower levels of a computer team, joined by "|".
  void InitCar(int index, Vec3 position);
  void InitTeam(int index, const std::string& aiLevel);
  void InitTitle(int index);
  /// Hero 1 is profession 5. The hero joins this team, but is not its `heroCharacter`.
  virtual Ref<Character> InitHero(int level, int heroID, Vec3 position);
  virtual void InitViceGeneral(int viceId, int level, Vec3 position);
  /// A free unit, which any team may recruit.
  void CreateCharacter(int level, CharacterProfession profession, Vec3 position);
  virtual void TeamDestroy();

  // Members. Units that are dead or not initialised are refused.
  void AddCharacter(const Ref<Character>& character, bool showFX, bool isResurgence);
  /// Adds a unit that was recruited or has changed sides, and seats it.
  void AddCharacter(const Ref<Character>& character, SeatDirection direction);
  /// The loss of a member, to the members of `killer` or to nobody.
  virtual void RemoveCharacter(Ref<Character> character, Ref<TeamManager> killer);
  void RemoveCharacter(const Ref<Character>& character) { std::erase(characters, character); }
  /// The level at which a unit of that kind serves here. A computer team keeps levels for followers only.
  int GetSoldierLevel(CharacterProfession profession) const;
  bool HasSoldierLevel(CharacterProfession profession) const;
  float GetFightingCapacity();
  std::string GetTeamName() const;
  /// The payout for a placing from 0 (first) to 11.
  double GetGold(int rank) const;
  void Talk(const std::string& talk);

  // Seats; only for a team with a vehicle.
  SeatInfo GetSeatInfo(SeatDirection direction, int index, int layer) const;
  void SetSeatDown(const SeatInfo& seat);
  void SetEmptySeat(const SeatInfo& seat);
  bool CheckSeatIsEmpty(SeatDirection direction, int index, int layer);

  // The formation of a team on foot. It is listed anew whenever the members have changed.
  void ReListCharacter();
  Ref<Node> FormationCentre();

  // The steps that the scene's controller runs in each frame.
  void TeamUpdate();
  void TeamLateUpdate();

  void ChangeState(EnemyState state);
  virtual void InSkillCircle() { ChangeState(EnemyState::Recruit); }
  /// Shortens the cooldown of the player's button for skill 20003 by that skill's second figure.
  static void ReduceSkillTime();
  virtual Ref<TeamManager> GetAttackTeamManager();
  virtual void ChangeSpeed(float speed);
  bool IsPlayer() const { return teamType == EnumTeamType::Player; }
  bool IsOnFoot() const;
  /// Not yet wiped out; a team of the defence mode outlives its wipe, and may come back.
  bool IsInPlay() const;
  Vec3 Position() const { return GetNode().Position(); }
  /// The vehicle's agent, or on foot the team's own.
  Ref<NavAgent> Agent() const;
  Ref<TeamManager> Nearest(const Teams& teams) const { return NearestTo(Position(), teams); }
  /// A point on the arena's border is inside.
  static bool IsOut(float x, float z);
  bool GetIsOut() const;
  void AddAttackCharacterController(const Node& object);
  void RemoveAttackCharacterController(const Node& object);
  void RemoveController(const Ref<TeamManager>& team) { attackCharacterTeam.Remove(team); }

  // The hero's skills; nothing happens without a `heroCharacter`.
  bool UseSkill(int skillID);
  void UseAttackSkill();
  void UseFleeSkill();
  void UsePassiveSkill();

  // Buffs. The first timer to run out ends a buff, however often it was given.
  void SetTeamSpeedUp(float up, bool showFx, float time);
  void SetTeamHuiXue(float up, bool showFx, float time);
  void SetSkillAddAttackSpeed(float speed, float time, bool showFx);
  void SetWudiList(Units characterList, float time);
  void SetHeroWudi(float time);
  bool GetWudi(const Ref<Character>& character) const;
  void SetSkillAddDamage(Units characterList, float bonus);
  void ClearSkillAddDamage();
  float GetSkillAddDamage(const Ref<Character>& character) const;

  /// 1 for the player's team.
  int teamIndex = 0;
  EnumTeamType teamType = EnumTeamType::Team;
  ModelType modelType = ModelType::RubberMan;
  /// The state last asked for, even if this team's machine lacks it.
  EnemyState teamState = EnemyState::Patrol;
  bool isInitEnd = false;

  Units characters;
  /// Followers in formation order, and up to two vice generals.
  Units _characters, viceGeneral;
  /// Dead followers, who stand up again when this team is wiped out.
  Units deathCharacters;
  Ref<Character> heroCharacter;
  Ref<CharacterSkill> heroSkill;
  int herolevel = 0;

  // What the last scan found. The warned teams are split into the weaker (min) and the others (max).
  Teams AISightTeam, AIFleeTeam, AIWarnTeam, AIMinTeamManger, AIMaxTeamManger;
  Units AISightCharacter, AIWarnCharacter;
  /// The teams whose alert rings touch this team's attack trigger.
  Teams attackCharacterTeam;
  Ref<TeamManager> attackTarget, byAttackTarget;
  /// Entering Chase clears it, so it is to be set afterwards.
  Ref<TeamManager> chaseTargetTeam;
  float enterAttackTime = 0;

  float moveSpeed = 7.2F, rotateSpeed = 10, acctSpeed = 10;
  float sightRadius = 0, fleeRadius = 0, warnRadius = 0, attackRadius = 0, recruitRadius = 0;

  double gold = 0, base_gold = 0, soldier_glod = 0;
  /// Teams wiped out, and units killed.
  int killNum = 0, killCharacterNum = 0;
  /// The player's bonus on damage dealt, and the cut of damage taken.
  float damageX = 0, damageY = 0;
  float moveSpeedUp = 1, skillAddAttackSpeed = 0, buffAddDamage = 0;
  /// The share of each hit that heals.
  float huixue = 0;
  bool isHuixue = false;

  Ref<Car> m_car;
  Ref<NavAgent> m_Agent;
  Ref<FlageImage> canvasFlage;
  Ref<RecruitCharacterTrigger> recruitTrigger;
  /// Marks this team as the player's target.
  Ref<Node> selectTeam;

 protected:
  virtual void InitMachine();
  virtual void InitManager() {}
  virtual void UpdateSight();
  virtual void PlayerUpdate() {}
  virtual void AIUpdate() {}

  /// The first state is the one to begin in.
  void BuildMachine(const List<EnemyState>& states);
  void ScanTeams(float radius, Teams& found);
  void ScanEnemyUnits();
  void RefreshFlag();
  void HideFlag();
  /// Scraps the vehicle, and takes no more members.
  void Disband();

 private:
  void ResetData();
  void ReadSoldierLevels(const std::string& aiLevel);
  void TakeFlag();
  void InitData();
  void TagParts();
  void ForgetDestroyedMembers();
  bool Enlist(const Ref<Character>& character);
  void SetFree(Character& character) const;

  void AttackUpdate();
  void ScanSight();
  void TeamAttack();
  void CameraUpdate();

  void WipeOut(const Ref<TeamManager>& killer);
  void AnnounceWipe(const std::string& victim);
  void ReleaseTheDead(bool wereKilled);
  void SettleMatch(const Ref<TeamManager>& killer);

  void InitCharacterList();
  Ref<Character> Leader() const;
  Ref<Node> FormationPoint(Vec2 cell);
  void KeepFormation();
  void PlayOnMembers(void (Character::*effect)(float), float time);

  std::unique_ptr<StateMachine> machine;
  std::string teamName;
  List<int> soldierLevel;
  Ref<CarPoints> m_seatPoints;
  Ref<GroundRing> projector;
  bool isPoison = false;
  Throttle scan;
  float attackTime = 0, talkTime = 0;

  Units wudiList, skillAddDamegeList;
  float skillAddDamage = 0;

  Ref<Node> pointObjParent;
  /// Made on first use, by twice their cell.
  std::map<std::pair<int, int>, Ref<Node>> points;
  Units listedMembers;
  bool isDisbanded = false;
};

}  // namespace game
