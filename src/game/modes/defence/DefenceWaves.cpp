// The teams of a defence run: the player's, and the waves.

#include "game/battle/GameData.h"
#include "game/battle/match/MatchSteps.h"
#include "game/battle/units/Character.h"
#include "game/modes/defence/DefenceManager.h"
#include "game/player/NumberHelper.h"
#include "game/player/UserData.h"
#include "game/player/records/SharedRecords.h"
#include "game/shell/Effects.h"
#include "game/tables/DataManage.h"
#include "game/tables/DefenceTables.h"
#include "game/tables/MatchTables.h"

namespace game {
namespace {

// Limits both the player's saved slots and the vice generals drawn for a wave.
constexpr int kMostViceGenerals = 2;
constexpr int kHighestStrength = 80;
// Wave n is team n + 1 and the player's is 1, so this number stays free while a stage has fewer
// than nine waves.
constexpr int kChestRaidTeam = 10;
constexpr float kHoldPoll = 0.1F;

// The enemy's strength follows the player's level: level 78 with 5 extra is 83, held at 80. The
// row's cell gives the first and last line-up to draw from; the + 1 includes the last, as
// `Random::Int` leaves out its upper bound.
DataAI_Team::RowType DrawLineUp(int extraLevels) {
  const int strength = Clamp(UserData::GetLevel() + extraLevels, 1, kHighestStrength);
  const List<int> range = NumberHelper::ToIntegers(DataConfigLevel::Row(strength)[ConfigLevelType::AITeamID]);
  return DataAI_Team::Row(Random::Int(range[0], range[1] + 1));
}

// Heroes and levels are parallel lists, so one index must serve both. Each draw is independent,
// and a hero can turn up more than once in a team.
void DrawHeroes(DefenceTeam& team, const DataAI_Team::RowType& lineUp, int viceGenerals) {
  const List<int> heroes = NumberHelper::ToIntegers(lineUp[AI_TeamType::HeroID]);
  const List<int> levels = NumberHelper::ToIntegers(lineUp[AI_TeamType::HeroLevel]);
  const int leader = Random::Int(0, heroes.Count());
  team.InitHero(levels[leader], heroes[leader], team.Position());
  for (int vice = 0; vice < std::min(viceGenerals, kMostViceGenerals); ++vice) {
    const int drawn = Random::Int(0, heroes.Count());
    // `InitViceGeneral` takes a profession's number, while the table counts heroes from 1.
    // `InitHero` does this shift itself.
    team.InitViceGeneral(heroes[drawn] + kFirstHero - 1, levels[drawn], team.Position());
  }
}

}  // namespace

// Also rebuilds the team for a revive. It adds the team to `allTeam` without looking for it there,
// so the team must have been taken off first, as `FallTo` does.
void DefenceManager::InitMyTeam() {
  const Vec3 home = myPos->Position();
  const CharacterProfession hero = UserData::GetSelectHero();
  MyTeam->GetNode().SetPosition(home);
  MyTeam->InitTeam(1, kFirstLevels);
  // Turns the profession into a hero number counted from 1, which `InitHero` turns back.
  MyTeam->InitHero(UserData::GetSoldierLevel(hero), ValueOf(hero) - kFirstHero + 1, home);
  for (int slot = 0; slot < kMostViceGenerals; ++slot) {
    const int vice = saved::ViceGeneral(hero, slot).Get();
    if (vice > 0) MyTeam->InitViceGeneral(vice, UserData::GetSoldierLevel(ProfessionOf(vice)), home);
  }
  GameData::Instance().allTeam.push_back(MyTeam);
}

// Waves draw from the same list as the player's team; only the level comes from the team joined.
void DefenceManager::CreateCharacter(Vec3 localPosition, const Ref<TeamManager>& team) {
  const CharacterProfession kind = Random::Pick(soldierList);
  team->AddCharacter(DefenceTeam::MakeUnit(*team, kind, team->GetSoldierLevel(kind), localPosition), false, false);
}

void DefenceManager::CreateFollowers(int count, const Ref<TeamManager>& team) {
  for (int follower = 0; follower < count; ++follower) CreateCharacter(team->Position(), team);
}

// The loop counts in the `waveNum` field because `InitEnemyTeam` reads it. After the last wave it
// stands at `maxWaveNum` + 1.
Routine DefenceManager::CreateWeave() {
  const auto stage = DataDefenceStage::Row(run.levelId);
  int previous = 0;
  for (waveNum = 1; waveNum <= maxWaveNum; ++waveNum) {
    const int born = NumberHelper::ToInteger(stage[Str("BornTime", waveNum)]);
    // The table gives times from the stage's start, so only the difference is waited: 5, 15 and 30
    // become waits of 5, 10 and 15 seconds.
    co_await Seconds(static_cast<float>(born - std::exchange(previous, born)));
    while (DataManage::Instance().isGameOver) co_await Seconds(kHoldPoll);
    InitEnemyTeam();
  }
}

void DefenceManager::InitEnemyTeam() {
  const auto stage = DataDefenceStage::Row(run.levelId);
  // The stage lists several teams for each wave, and one of them is drawn.
  const auto wave = DataDefenceTeam::Row(Random::Pick(SplitInts(stage[Str("EnemyTeam", waveNum)])));
  const auto figure = [&wave](DefenceTeamType column) { return NumberHelper::ToInteger(wave[column]); };
  const auto lineUp = DrawLineUp(figure(DefenceTeamType::DifficultyN));
  const Ref<DefenceTeam> team = PlaceEnemyTeam(waveNum + 1, lineUp[AI_TeamType::SoldierLevel]);
  if (figure(DefenceTeamType::HeroNum) >= 1) DrawHeroes(*team, lineUp, figure(DefenceTeamType::ViceNum));
  CreateFollowers(figure(DefenceTeamType::SoldierNum), team);
  if (waveNum == maxWaveNum) RollChestMonsters(*team);
}

Ref<DefenceTeam> DefenceManager::PlaceEnemyTeam(int number, const std::string& soldierLevels) {
  const Ref<TeamManager> team = PlaceTeam(EnemyTeam, Str(kTeamTag, number), enemyPos->Position());
  team->GetNode().SetRotation(enemyPos->Rotation());
  team->InitTeam(number, soldierLevels);
  GameData::Instance().allTeam.push_back(team);
  return team.As<DefenceTeam>();
}

// The roll is 0 to 99, so a chance of 30 wins on 0 to 29, and 100 or more, which the buff can
// bring about, wins every time.
void DefenceManager::RollChestMonsters(DefenceTeam& team) {
  const auto stage = DataDefenceStage::Row(run.levelId);
  const int chance = NumberHelper::ToInteger(stage[DefenceStageType::ChestProbability]) + addChestProbability;
  const int count = NumberHelper::ToInteger(stage[DefenceStageType::ChestNum]);
  if (Random::Int(0, 100) >= chance || count < 1) return;
  team.InitChestMonsters(count);
  CustomAnimation::PlayScale4(chestPanle);
}

// The raid is a team of its own, without hero or followers.
void DefenceManager::BuffAddMonster(int num) { PlaceEnemyTeam(kChestRaidTeam, kFirstLevels)->InitChestMonsters(num); }

void DefenceManager::ClearAllTeam() {
  // `Withdraw` removes the team from `allTeam`, so the walk goes over a copy.
  for (const Ref<TeamManager>& team : GameData::Instance().allTeam.Snapshot()) {
    if (!team->IsPlayer()) team.As<DefenceTeam>()->Withdraw();
  }
}

}  // namespace game
