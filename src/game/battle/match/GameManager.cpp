// The start of a match, and the order of its steps.

#include "game/battle/match/GameManager.h"

#include "engine/audio/Audio.h"
#include "game/battle/GameData.h"
#include "game/battle/match/CameraMovement.h"
#include "game/battle/match/GameView.h"
#include "game/battle/skills/SkillSystem.h"
#include "game/battle/teams/Dice.h"
#include "game/battle/teams/TeamManager.h"
#include "game/player/UserData.h"
#include "game/player/records/SharedRecords.h"
#include "game/services/analytics/DataPlayer.h"
#include "game/services/analytics/SensorsManager.h"
#include "game/services/debug/DebugWindow.h"
#include "game/shell/ApplicationManager.h"
#include "game/tables/DataManage.h"
#include "game/tables/HeroTables.h"
#include "game/tables/MatchTables.h"
#include "game/tables/PlayerTables.h"

namespace game {
namespace {

using enum CharacterProfession;

constexpr int kFrameRate = 30;
constexpr float kTipLead = 5;
/// However the player has fared, opponents come from no lower than this share of their level's line-ups.
constexpr float kEasiestLineUp = 0.8F;
constexpr int kMeleeSkins = 5;
constexpr std::array kViceGeneralLevels = {50, 150};

const List<CharacterProfession> kCrowdKinds = {ZuiHan, DaMa, XiongHaiZi, ChuShi, ChuShi};
const List<CharacterProfession> kMeleeKinds = {ZuiHan, DaMa, ChuShi, XiongHaiZi, Giant};

int GetRandomIndex(const List<int>& weights) { return std::max(DrawWeighted(weights), 0); }

int EasedLineUp(int row) {
  return std::max(row + UserData::GetAITeamDifficulty(), CeilToInt(kEasiestLineUp * static_cast<float>(row)));
}

}  // namespace

REGISTER_COMPONENT(GameManager);

void GameManager::Bind(Binder& bind) {
  BIND_FIELDS(playerControllerObj, teamControllerObj, poisonBoxX1, poisonBoxX2, poisonBoxY1, poisonBoxY2);
}

void GameManager::OnFirstRun() {
  ApplicationManager::SetQuality();
  GameData::Instance().InitGameData();
  resolution.Apply();
  DataManage::Instance().isGameOver = false;
  Time::SetTargetFrameRate(kFrameRate);
  SkillSystem::Instance().Reset();
  SkillSystem::Instance().InitSkill();
  InitFog();
  InitTeams();
  if (!ApplicationManager::isMeleeScene()) {
    for (const Ref<Node>& skill : GameView::Instance->skillObj) skill->SetActive(false);
    nextShowTip = nextSceleBoxTime - kTipLead;
  }
  Audio::PlayMusic("music");
  Audio::Play("GameStart");
  DataPlayer::Instance().StartPlayEventWithName(Str("MainGame_", level));
  startTime = Time::Now();
  SensorsManager::Instance().StartPlay("", LevelId());
  StartRoutine(CheckNetwork());
}

void GameManager::OnFrame() {
  if (!isInit || DataManage::Instance().isGameOver) return;
  runTime = Time::Now() - GameData::Instance().startTime;
  FogUpdate();
  CharacterUpdate();
  ViewUpdate();
  UpdateTeams();
}

void GameManager::OnLateFrame() {
  if (!isInit) return;
  DataManage::Instance().isGameOver ? PlayEnding() : LateUpdateTeams();
}

void GameManager::OnDestroyed() {
  Time::SetScale(1);
  resolution.Release();
}

void GameManager::OnAppFocus(bool focused) {
  if (focused) resolution.Apply();
}

void GameManager::InitTeams() {
  ReadLevel();
  const LineUp lineUp = DrawLineUp();
  const auto points = RandomSort(GameTeamPoint::Instance->GetNode().Children());
  const int count = DebugWindow::getTeamNum(points.Count());
  for (int index = 1; index <= count; ++index) {
    const Vec3 start = points[index - 1]->Position();
    const auto team = index == 1 ? InitPlayerTeam(start, lineUp) : InitComputerTeam(index, start, lineUp);
    GameData::Instance().allTeam.push_back(team);
  }
  characterList = ApplicationManager::isMeleeScene() ? kMeleeKinds : kCrowdKinds;
}

void GameManager::ReadLevel() {
  level = UserData::GetLevel();
  const auto row = DataConfigLevel::Row(level);
  soldierInterval = row.Float(ConfigLevelType::SoldierInterval);
  startSoldierNum = row.Int(ConfigLevelType::SoldierNum);
  const List<int> batchRange = row.Ints(ConfigLevelType::RandomSoldierNum);
  randomSoldierMinNum = batchRange[0];
  randomSoldierMaxNum = batchRange[1];
  soldierProportion = row.Ints(ConfigLevelType::SoldierProportion);
}

GameManager::LineUp GameManager::DrawLineUp() const {
  const auto row = DataConfigLevel::Row(level);
  const List<int> range = row.Ints(ConfigLevelType::AITeamID);
  const int id = Random::Int(EasedLineUp(range[0]), EasedLineUp(range[1]) + 1);
  Logger::Info(Str("AI_Team ID ", id));
  const auto lineUp = DataAI_Team::Row(id);
  return {.heroIds = lineUp.Ints(AI_TeamType::HeroID),
          .heroLevels = lineUp.Ints(AI_TeamType::HeroLevel),
          .titleWeights = row.Ints(ConfigLevelType::TitleProportion),
          .soldierLevels = lineUp[AI_TeamType::SoldierLevel]};
}

Ref<TeamManager> GameManager::InitPlayerTeam(Vec3 start, const LineUp& lineUp) {
  const CharacterProfession hero = UserData::GetSelectHero();
  const int heroLevel = UserData::GetSoldierLevel(hero);
  const Ref<TeamManager> team = PlaceTeam(playerControllerObj, Str("PlayerController_lv", heroLevel), start);
  CameraMovement::instance->StartAt(team->GetNode());
  SetUpTeam(*team, 1, lineUp);
  team->InitTitle(ValueOf(ParseEnum<TitleKey>(saved::WornTitle().Get())));
  playerInitPos = start;
  if (ApplicationManager::isMeleeScene()) {
    team->modelType = static_cast<ModelType>(saved::MeleeSelectModel().Get());
    team->InitHero(heroLevel, ValueOf(hero) - kFirstHero + 1, start);
  } else {
    OfferHeroSkill(*team);
  }
  return team;
}

Ref<TeamManager> GameManager::InitComputerTeam(int index, Vec3 start, const LineUp& lineUp) {
  const int heroId = lineUp.heroIds[index - 2];
  const Ref<TeamManager> team = PlaceTeam(teamControllerObj, Str("Team", index, "_lv", heroId), start);
  SetUpTeam(*team, index, lineUp);
  if (ApplicationManager::isMeleeScene()) {
    team->modelType = static_cast<ModelType>(index % kMeleeSkins);
    team->InitHero(lineUp.heroLevels[index - 2], heroId, start);
  }
  team->InitTitle(GetRandomIndex(lineUp.titleWeights));
  return team;
}

// Outside the melee a team has no hero: it starts as an empty vehicle, with one free unit to pick up.
void GameManager::SetUpTeam(TeamManager& team, int index, const LineUp& lineUp) const {
  const bool rides = !ApplicationManager::isMeleeScene();
  if (rides) team.InitCar(index, team.Position());
  team.InitTeam(index, lineUp.soldierLevels);
  if (rides) team.CreateCharacter(UserData::GetSoldierLevel(DaMa), DaMa, team.Position());
}

CharacterProfession GameManager::DrawProfession() const { return characterList[GetRandomIndex(soldierProportion)]; }

void GameManager::SetTeamViceGeneral(int heroID, int heroLevel, TeamManager& team, Vec3 position) {
  List<int> taken = {heroID + kFirstHero - 1};
  for (const int needed : kViceGeneralLevels) {
    if (heroLevel < needed) return;
    taken.push_back(RandomViceGeneral(taken));
    team.InitViceGeneral(taken.back(), heroLevel, position);
  }
}

// 0 when the drawn quality has no hero left.
int GameManager::RandomViceGeneral(const List<int>& taken) const {
  const int quality = GetRandomIndex(DataConfigLevel::Row(level).Ints(ConfigLevelType::ViceGeneralProb)) + 1;
  List<int> candidates;
  for (int hero = kFirstHero; hero <= kLastHero; ++hero) {
    if (!taken.Contains(hero) && DataHeroConfig::Row(hero).Int(HeroConfigType::Quality) == quality) {
      candidates.push_back(hero);
    }
  }
  return candidates.empty() ? 0 : Random::Pick(candidates);
}

}  // namespace game
