#include "game/modes/defence/DefenceTeam.h"

#include "engine/audio/Audio.h"
#include "engine/nav/NavAgent.h"
#include "engine/ui/Joystick.h"
#include "game/battle/GameData.h"
#include "game/battle/match/GameView.h"
#include "game/battle/match/MatchSteps.h"
#include "game/battle/units/Character.h"
#include "game/modes/defence/DefenceManager.h"
#include "game/player/UserData.h"
#include "game/tables/DataManage.h"

namespace game {
namespace {

constexpr float kStickRange = 56, kDeadZone = 0.2F;
constexpr float kYardReach = 26;
constexpr float kArrivalDistance = 2;
constexpr float kRecycleDelay = 0.01F;

/// Captives join while the team has fewer followers than this.
constexpr int kFullStrength = 21;
/// The volunteers who come for each general, and the followers that they bring a small team up to.
constexpr int kVolunteersEach = 3, kLeastFollowers = 5;

/// A unit of the defence mode: the arena's border doesn't hurt it.
class DefenceCharacter final : public Character {
  void OutHit() override {}
};

}  // namespace

REGISTER_COMPONENT(DefenceCharacter);
REGISTER_COMPONENT(DefenceTeam);

void DefenceTeam::InitMachine() {
  using enum EnemyState;
  m_Agent->SetEnabled(true);
  m_Agent->ResetPath();
  BuildMachine({PlayerStop, Attack, Chase, PlayerStopAttack, PlayerMove});
}

void DefenceTeam::InitManager() {
  ChangeState(EnemyState::PlayerStop);
  if (!IsPlayer()) return;
  Joystick& joystick = *GameView::Instance->joystick;
  joystick.range = kStickRange;
  joystick.Reset();
  joystick.onValueChanged.Set(Weak([this](Vec2 stick) { OnJoystick(stick); }));
}

// Defence teams do not taunt.
void DefenceTeam::OnLateFrame() { RefreshFlag(); }

void DefenceTeam::OnJoystick(Vec2 stick) {
  if (DataManage::Instance().isGameOver) return;
  if (Length(stick) > kDeadZone) {
    const Vec3 direction(stick.x, 0, stick.y), reach(kYardReach, 0, kYardReach);
    GetNode().SetPosition(glm::clamp(Position() + direction * moveSpeed * Time::Delta(), -reach, reach));
    GetNode().SetRotation(LookRotation(direction));
    m_Agent->SetEnabled(false);
    ChangeState(EnemyState::PlayerMove);
  } else if (teamState == EnemyState::PlayerMove) {
    ChangeState(EnemyState::PlayerStop);
    m_Agent->SetEnabled(true);
  }
}

// The waves have eyes only for the player.
void DefenceTeam::UpdateSight() {
  ScanTeams(warnRadius, AIWarnTeam);
  if (IsPlayer()) return ScanEnemyUnits();
  std::erase_if(AIWarnTeam, [](const Ref<TeamManager>& team) { return !team->IsPlayer(); });
}

void DefenceTeam::PlayerUpdate() {
  if (!attackTarget) attackTarget = GetAttackTeamManager();
  if (teamState == EnemyState::PlayerMove) return;
  // A team that comes near is fought on the way home.
  if (!AIWarnTeam.empty()) {
    m_Agent->SetEnabled(true);
    return ChangeState(EnemyState::Attack);
  }
  if (!AIWarnCharacter.empty()) return ChangeState(EnemyState::PlayerStopAttack);
  const Vec3 home = DefenceManager::Instance->myPos->Position();
  Distance(Position(), home) < kArrivalDistance ? ChangeState(EnemyState::PlayerStop) : MarchTo(home);
}

void DefenceTeam::AIUpdate() {
  attackTarget = DefenceManager::Instance->MyTeam;
  AIWarnTeam.empty() ? MarchTo(attackTarget->Position()) : ChangeState(EnemyState::Attack);
}

void DefenceTeam::MarchTo(Vec3 goal) {
  m_Agent->stoppingDistance = kArrivalDistance;
  m_Agent->SetDestination(goal);
  ChangeState(EnemyState::PlayerMove);
}

Ref<Character> DefenceTeam::MakeUnit(TeamManager& team, CharacterProfession profession, int level, Vec3 position) {
  const Ref<Character> unit = PlaceUnit(position, "Character/DefenceCharacter");
  unit->teamManager = team;
  unit->InitCharacter(level, profession, false);
  return unit;
}

Ref<Character> DefenceTeam::InitHero(int level, int heroID, Vec3 position) {
  heroCharacter = MakeUnit(*this, ProfessionOf(heroID + kFirstHero - 1), level, position);
  heroCharacter->followTarget = FormationCentre();
  AddCharacter(heroCharacter, false, false);
  // Computer heroes cast nothing.
  if (IsPlayer()) heroCharacter->InitSkill();
  if (heroCharacter->profession == CharacterProfession::LB) UsePassiveSkill();
  return heroCharacter;
}

void DefenceTeam::InitViceGeneral(int viceId, int level, Vec3 position) {
  if (viceId < 1) return;
  const Ref<Character> vice = MakeUnit(*this, ProfessionOf(viceId), level, position);
  vice->isViceGeneral = vice->isAppointedViceGeneral = true;
  AddCharacter(vice, false, false);
}

void DefenceTeam::InitChestMonsters(int count) {
  for (int made = 0; made < count; ++made) {
    const Ref<Character> monster = MakeUnit(*this, UserData::GetSelectHero(), UserData::GetLevel(), Position());
    monster->InitMonsterData();
    monster->followTarget = FormationCentre();
    AddCharacter(monster, false, false);
    monster->WearModel("BaoXiangGuai/baoxiangguai");
  }
}

int DefenceTeam::CountFollowers() const {
  return static_cast<int>(
      std::ranges::count_if(characters, [](const Ref<Character>& member) { return !IsHero(member->profession); }));
}

// A wave's leader who got up on this side ranks below the hero, but was never made a general.
int DefenceTeam::CountViceGenerals() const {
  return static_cast<int>(
      std::ranges::count_if(characters, [](const Ref<Character>& member) { return member->isAppointedViceGeneral; }));
}

void DefenceTeam::RemoveCharacter(Ref<Character> character, Ref<TeamManager> killer) {
  const bool isPlayersKill = killer && killer->IsPlayer();
  character->initCharacter = false;
  characters.Remove(character);
  // Out of bounds the hero can fall before the rest, and its body is soon another unit's.
  if (IsPlayer() && character == heroCharacter) heroCharacter = nullptr;
  DefenceManager::Instance->RemoveTriggerDamage(character);
  if (isPlayersKill) DefenceManager::Instance->AddKillReward(*character);
  // One that gets up on the killers' side is theirs now: neither a body to clear away nor a captive.
  if (!character->isResurrection) LayToRest(character);
  if (characters.empty()) return FallTo(killer);
  if (isPlayersKill) GameView::PlayHaptic(Haptic::Light);
}

// A wave's heroes, generals and chest monsters lie where they fell until their bodies fade.
void DefenceTeam::LayToRest(const Ref<Character>& fallen) {
  if (IsPlayer()) return Pools::Return(fallen->GetNode(), kRecycleDelay);
  if (!IsHero(fallen->profession)) deathCharacters.push_back(fallen);
}

void DefenceTeam::FallTo(const Ref<TeamManager>& killer) {
  DefenceManager& manager = *DefenceManager::Instance;
  GameData::Instance().RemoveTeam(this);
  // The player's flag stays where the team fell while a revive is offered.
  if (IsPlayer()) {
    ChangeState(EnemyState::PlayerStop);
    manager.GameRevive();
    return GameView::PlayHaptic(Haptic::Medium);
  }
  if (killer && killer->IsPlayer()) {
    Audio::Play("AttackWin");
    if (heroCharacter) Surrender(*manager.MyTeam);
    GameView::PlayHaptic(Haptic::Medium);
  }
  for (const Ref<Character>& dead : deathCharacters) Pools::Return(dead->GetNode());
  manager.GameWin();
  HideFlag();
  TeamDestroy();
}

void DefenceTeam::Surrender(DefenceTeam& conqueror) {
  Captives captives{.followers = std::exchange(deathCharacters, {}), .levelByKind = {}, .hero = heroCharacter};
  for (const CharacterProfession kind : AllFollowers()) captives.levelByKind.push_back(GetSoldierLevel(kind));
  conqueror.StartRoutine(conqueror.ResurrectionSolider(std::move(captives)));
}

// Captives keep their wave's levels.
Routine DefenceTeam::ResurrectionSolider(Captives captives) {
  for (const Ref<Character>& captive : captives.followers) {
    if (characters.empty() || CountFollowers() >= kFullStrength) {
      Pools::Return(captive->GetNode());
      continue;
    }
    captive->teamManager = this;
    captive->GetNode().SetPosition(captives.hero->Position());
    captive->SetActive(true);
    captive->InitCharacter(captives.levelByKind[ValueOf(captive->profession)], captive->profession, false);
    AddCharacter(captive, true, true);
    captive->isResurrection = true;
    captive->SetState(CharacterState::RESURGENCE);
    co_await EndOfFrame();
  }
  if (!characters.empty()) RaiseVolunteers(captives);
}

void DefenceTeam::RaiseVolunteers(const Captives& captives) {
  constexpr auto kKind = CharacterProfession::ZuiHan;
  const int count = std::max(kVolunteersEach * (1 + CountViceGenerals()), kLeastFollowers - CountFollowers());
  for (int raised = 0; raised < count; ++raised) {
    AddCharacter(MakeUnit(*this, kKind, captives.levelByKind[ValueOf(kKind)], captives.hero->Position()), true, true);
    if (CountFollowers() >= kFullStrength) return;
  }
}

void DefenceTeam::Withdraw() {
  for (Units* units : {&characters, &deathCharacters}) {
    for (const Ref<Character>& unit : std::exchange(*units, {})) Pools::Return(unit->GetNode());
  }
  HideFlag();
  GameData::Instance().RemoveTeam(this);
  TeamDestroy();
}

}  // namespace game
