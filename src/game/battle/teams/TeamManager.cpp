// A team's set-up and its members.

#include "game/battle/teams/TeamManager.h"

#include "engine/nav/NavAgent.h"
#include "engine/render/WorldGraphics.h"
#include "game/battle/GameData.h"
#include "game/battle/match/GameView.h"
#include "game/battle/match/MatchSteps.h"
#include "game/battle/teams/Car.h"
#include "game/battle/teams/FlageImage.h"
#include "game/battle/teams/TeamTriggers.h"
#include "game/battle/units/Character.h"
#include "game/modes/tutorial/TutoriaView.h"
#include "game/player/NumberHelper.h"
#include "game/player/UserData.h"
#include "game/services/debug/DebugWindow.h"
#include "game/tables/DataManage.h"
#include "game/tables/MatchTables.h"

namespace game {
namespace {

// How far each range reaches beyond the attack radius.
constexpr float kWarnMargin = 2, kFleeMargin = 4, kSightMargin = 6;

// Names for computer teams begin at team 2, so team 3 reads names[1]. A team past the end of the
// list gets a generated name with its index.
std::string NameOnFlag(int teamIndex) {
  if (teamIndex == 1) return UserData::GetUserName();
  const List<std::string>& names = DataManage::Instance().userName;
  return names.HasIndex(teamIndex - 2) ? names[teamIndex - 2] : Str("电脑", teamIndex);
}

}  // namespace

// A team may lack selectTeam and projector, hence the null checks in InitTeam; recruitTrigger is
// used there unchecked.
void TeamManager::Bind(Binder& bind) {
  BIND_FIELDS(recruitTrigger, pointObjParent);
  BIND_OPTIONAL_FIELDS(selectTeam, projector);
  BIND_PROPERTIES(teamType);
}

// Setting m_car is what makes IsOnFoot false, and m_seatPoints serves every seat call, so this has
// to run before members who are to be seated are added.
void TeamManager::InitCar(int index, Vec3 position) {
  const Ref<Node> vehicle = Instantiate("Battle/Vehicle", GameView::Instance->characterParent);
  vehicle->SetPosition(position);
  vehicle->SetTag(Str(kTeamTag, index));
  m_car = vehicle->Get<Car>();
  m_car->teamManager = this;
  m_car->InitCar(SoldierData::GetPath(DebugWindow::carId), SoldierData::GetTeamColor(index));
  m_seatPoints = vehicle->Get<CarPoints>();
}

// The order matters. ResetData empties the member lists, so members are added only afterwards;
// teamIndex must be set before TagParts and TakeFlag read it. isInitEnd comes last because
// TeamUpdate and the triggers wait for it before they use the machine, the radii and the tags.
void TeamManager::InitTeam(int index, const std::string& aiLevel) {
  ResetData();
  teamIndex = index;
  teamName = Str("队伍", index);
  TagParts();
  recruitTrigger->SetEnabled(true);
  ReadSoldierLevels(aiLevel);
  if (selectTeam) selectTeam->SetActive(false);
  TakeFlag();
  m_Agent = GetNode().Get<NavAgent>();
  InitMachine();
  InitData();
  InitManager();
  if (projector) projector->SetColor(SoldierData::GetTeamColor(index));
  isInitEnd = true;
}

// Empties the lists without destroying the units in them. The vehicle and its seats are left
// alone, so a car made earlier survives.
void TeamManager::ResetData() {
  heroCharacter = nullptr;
  heroSkill = nullptr;
  isInitEnd = isDisbanded = isHuixue = false;
  for (Units* units : {&characters, &_characters, &viceGeneral, &deathCharacters, &listedMembers, &AISightCharacter,
                       &AIWarnCharacter, &wudiList, &skillAddDamegeList}) {
    units->clear();
  }
  for (Teams* teams : {&AISightTeam, &AIFleeTeam, &AIWarnTeam, &AIMinTeamManger, &AIMaxTeamManger}) teams->clear();
  killNum = killCharacterNum = 0;
  skillAddDamage = huixue = buffAddDamage = 0;
}

// Scans and triggers tell friend from foe by the tag of the collider they touch, so each collider
// below the team needs the tag as well as the team's own node. Enlist later copies it to new
// members.
void TeamManager::TagParts() {
  const std::string tag = Str(kTeamTag, teamIndex);
  GetNode().SetTag(tag);
  for (const Ref<Collider>& part : GetNode().GetAllInChildren<Collider>()) part->GetNode().SetTag(tag);
}

// Kinds missing from the list stay at level 1: "3|2" gives 3, 2, 1, 1, 1. The list must not hold
// more than kFollowerKinds numbers.
void TeamManager::ReadSoldierLevels(const std::string& aiLevel) {
  soldierLevel.assign(kFollowerKinds, 1);
  const List<int> levels = SplitInts(aiLevel);
  for (int kind = 0; kind < levels.Count(); ++kind) soldierLevel[kind] = levels[kind];
}

void TeamManager::TakeFlag() {
  // Teams count from 1 and flags from 0, so there must be at least teamIndex flags.
  canvasFlage = GameView::Instance->flags[teamIndex - 1];
  canvasFlage->SetActive(DebugWindow::HeadInfoShow);
  canvasFlage->SetName(NameOnFlag(teamIndex));
  canvasFlage->SetColor(SoldierData::GetTeamColor(teamIndex));
}

void TeamManager::InitMachine() {
  using enum EnemyState;
  BuildMachine({Patrol, Recruit, Attack, Chase, PlayerStop, PlayerStopAttack, PlayerMove, Flee});
}

// Needs at least one state, since the first goes to the machine's constructor and the loop adds
// the rest from index 1.
void TeamManager::BuildMachine(const List<EnemyState>& states) {
  machine = std::make_unique<StateMachine>(MakeTeamState(states.front(), *this));
  for (int state = 1; state < states.Count(); ++state) machine->AddState(MakeTeamState(states[state], *this));
}

// Money and the two damage figures come from the user's level for computer teams too, and all
// teams read the same vehicle row. The buff entry must have at least two items.
void TeamManager::InitData() {
  const auto level = DataConfigLevel::Row(UserData::GetLevel());
  gold = base_gold = level.Double(ConfigLevelType::BaseCoin);
  soldier_glod = 0;
  const List<std::string> buff = level.Items(ConfigLevelType::Buff);
  damageX = NumberHelper::ToFloat(buff[0]);
  damageY = NumberHelper::ToFloat(buff[1]);

  const auto vehicle = [](CarConfigType column) { return NumberHelper::ToFloat(DataCarConfig::Row("C1")[column]); };
  moveSpeed = vehicle(CarConfigType::MoveSpeed);
  rotateSpeed = vehicle(CarConfigType::RotateSpeed);
  acctSpeed = vehicle(CarConfigType::AcctSpeed);
  attackRadius = vehicle(CarConfigType::AttackRadius);
  recruitRadius = vehicle(CarConfigType::RecruitRadius);
  // The margins keep attack < warn < flee < sight: an attack radius of 10 gives 12, 14 and 16. A
  // team is thus seen before it has to be fled from or fought.
  warnRadius = attackRadius + kWarnMargin;
  fleeRadius = attackRadius + kFleeMargin;
  sightRadius = attackRadius + kSightMargin;
  recruitTrigger->SetSize(recruitRadius);
}

void TeamManager::InitTitle(int index) { canvasFlage->SetTitle(index); }

// Hero IDs count from 1, so hero 3 becomes profession 5 + 3 - 1 = 7. InitCharacter must come
// before AddCharacter, because Enlist refuses a unit that is not initialised.
Ref<Character> TeamManager::InitHero(int level, int heroID, Vec3 position) {
  herolevel = level;
  const Ref<Character> hero = PlaceUnit(position);
  hero->teamManager = this;
  hero->InitCharacter(level, ProfessionOf(heroID + kFirstHero - 1), false);
  AddCharacter(hero, SeatDirection::Left);
  return hero;
}

// An ID below 1 means that there is no vice general. Unlike a hero ID, viceId is already a
// profession number. The vice general joins without effects and is given no seat here.
void TeamManager::InitViceGeneral(int viceId, int level, Vec3 position) {
  if (viceId < 1) return;
  const Ref<Character> vice = PlaceUnit(position);
  vice->isViceGeneral = vice->isAppointedViceGeneral = true;
  vice->teamManager = this;
  vice->InitCharacter(level, ProfessionOf(viceId), false);
  AddCharacter(vice, false, false);
}

void TeamManager::CreateCharacter(int level, CharacterProfession profession, Vec3 position) {
  PlaceUnit(position)->InitCharacter(level, profession, false);
}

// The flag goes up first, so from then on Enlist turns newcomers away and sets them free. The
// team's node stays; TeamDestroy removes that too.
void TeamManager::Disband() {
  isDisbanded = true;
  if (m_car) m_car->CarDestroy();
}

void TeamManager::TeamDestroy() {
  Disband();
  GetNode().Destroy();
}

// Shared gate of both AddCharacter overloads; false means that the unit did not join, and the
// caller must not seat it or play effects.
bool TeamManager::Enlist(const Ref<Character>& character) {
  if (!character || !character->initCharacter || character->isDeath) return false;
  if (isDisbanded) {
    SetFree(*character);
    return false;
  }
  // A leading hero is shielded while it has company, so two of them would shield each other for ever.
  if (IsHero(character->profession) && Leader()) character->isViceGeneral = true;
  // The new tag replaces the free one, which stops other teams from seeing or recruiting the unit.
  character->GetNode().SetTag(GetNode().Tag());
  character->GetNode().SetRotation(GetNode().Rotation());
  character->teamManager = this;
  characters.push_back(character);
  return true;
}

// Gives no seat. isResurgence only picks the effect and counts for nothing without showFX, while
// the tutorial is told of each successful joining either way.
void TeamManager::AddCharacter(const Ref<Character>& character, bool showFX, bool isResurgence) {
  if (!Enlist(character)) return;
  if (showFX) {
    if (IsPlayer()) GameView::Instance->PlayHaptic(Haptic::Light);
    isResurgence ? character->PlayResurgence() : character->PlayRecruit();
  }
  if (TutoriaView::Instance) TutoriaView::Instance->RecruitCharacter();
}

void TeamManager::AddCharacter(const Ref<Character>& character, SeatDirection direction) {
  // On foot the unit has still been enlisted by this point; only the seating is skipped.
  if (!Enlist(character) || IsOnFoot()) return;
  character->seatInfo = m_seatPoints->GetEmptySeat(direction);
  // The seat is marked as taken at once, so that the next GetEmptySeat does not hand it out again.
  SetSeatDown(character->seatInfo);
  character->SetState(CharacterState::JUMP);
}

int TeamManager::GetSoldierLevel(CharacterProfession profession) const {
  return IsPlayer() ? UserData::GetSoldierLevel(profession) : soldierLevel[ValueOf(profession)];
}

bool TeamManager::IsInPlay() const { return GameData::Instance().allTeam.Contains(this); }

bool TeamManager::HasSoldierLevel(CharacterProfession profession) const {
  return IsPlayer() || soldierLevel.HasIndex(ValueOf(profession));
}

// A reference to a destroyed unit tests as null and would otherwise be dereferenced by loops over
// the members.
void TeamManager::ForgetDestroyedMembers() {
  std::erase_if(characters, [](const Ref<Character>& member) { return !member; });
}

// Prunes the member list first, so do not call it from inside a loop over this team's characters.
float TeamManager::GetFightingCapacity() {
  ForgetDestroyedMembers();
  float capacity = 0;
  for (const Ref<Character>& member : characters) capacity += member->GetFightingCapacity();
  return capacity;
}

std::string TeamManager::GetTeamName() const {
  const std::string shown = canvasFlage ? canvasFlage->GetNname() : "";
  return shown.empty() ? teamName : shown;
}

SeatInfo TeamManager::GetSeatInfo(SeatDirection direction, int index, int layer) const {
  return m_seatPoints->GetSeatInfo(direction, index, layer);
}

void TeamManager::SetSeatDown(const SeatInfo& seat) { m_seatPoints->SetSeatDown(seat); }

void TeamManager::SetEmptySeat(const SeatInfo& seat) { m_seatPoints->SetEmptySeat(seat); }

bool TeamManager::CheckSeatIsEmpty(SeatDirection direction, int index, int layer) {
  return m_seatPoints->CheckSeatIsEmpty(direction, index, layer);
}

bool TeamManager::IsOnFoot() const { return !m_car; }

Ref<NavAgent> TeamManager::Agent() const { return m_car ? m_car->m_Agent : m_Agent; }

// teamState is written first, so code that runs during the transition already reads the new state.
void TeamManager::ChangeState(EnemyState state) {
  teamState = state;
  machine->TranslateState(state);
}

}  // namespace game
