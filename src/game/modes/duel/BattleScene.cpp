/*
 * Sets two rows of heroes against each other and steps them until one side's list is empty. The
 * first run chooses the opponent, fills both rows and starts the PlayBattle routine, which waits
 * out the intro, drives the units and settles the result. The units share the two side lists with
 * the scene: a dying hero removes itself, and the routine watches for an empty list. Meanwhile
 * OnFrame moves the camera in, orders the labels and, once the fight is over, keeps the called-out
 * result up to date.
 */
#include "game/modes/duel/BattleScene.h"

#include "engine/audio/Audio.h"
#include "game/battle/GameData.h"
#include "game/battle/match/CameraMovement.h"
#include "game/battle/skills/SkillSystem.h"
#include "game/heroes/followers/SoldierMgr.h"
#include "game/modes/duel/BattleObj.h"
#include "game/modes/duel/BattleResultWindows.h"
#include "game/modes/duel/DuelFraming.h"
#include "game/modes/duel/DuelTeams.h"
#include "game/player/NumberHelper.h"
#include "game/player/UserData.h"
#include "game/player/records/SharedRecords.h"
#include "game/services/analytics/SensorsManager.h"
#include "game/shell/ApplicationManager.h"
#include "game/shell/GameEntry.h"
#include "game/shell/windows/UIManager.h"
#include "game/tables/DuelTables.h"

namespace game {
namespace {

constexpr float kIntroSeconds = 1.5F, kStepSeconds = 0.02F, kEndingSeconds = 1;
constexpr float kHeroSpacing = 2.5F;
constexpr float kGlideStep = 0.1F, kCameraDistance = 14, kCameraX = 18, kCameraHeight = 18;
constexpr int kLossesBeforeDemotion = 5, kRoomyLineUp = 3;
constexpr const char* kDefaultLineUp = "[5,-1,-1,-1,-1]";

// An empty name means that no opponent was chosen, and number 1 is loaded instead. If that yields
// nothing, OnFirstRun leaves for the lobby.
std::optional<BattleTeam> ChosenOpponent() {
  const BattleTeam& chosen = GameData::Instance().battleTeam;
  return chosen.name.empty() ? Opponents::Load(1) : chosen;
}

/// Each followed by "|".
std::string NamesOf(const List<int>& heroes) {
  std::string names;
  for (const int hero : heroes) names += SoldierMgr::GetName(hero) + "|";
  return names;
}

/// By the life that the unit has drawn, but by its table attack.
float OpponentPower(const BattleObj& unit) {
  return UserData::GetCharacterFighting(
      unit.profession, UserData::GetAttackByProfession(unit.profession, unit.level, false), unit.attackSpeed,
      unit.heroLife, UserData::GetRecoveryByProfession(unit.profession, unit.level));
}

// The level rises by one at most, and only for beating a higher one: at level 7, beating a 9 gives
// 8, while beating a 7 changes nothing. The table's row count is the ceiling.
void RecordWin(int opponentLevel) {
  saved::LosingStreak().Set(0);
  saved::WinningStreak().Add(1);
  const int level = saved::DuelLevel().Get();
  if (opponentLevel > level) saved::DuelLevel().Set(std::min(level + 1, DataBattleLevel::RowCount()));
}

// The streak is read before this loss is added, so the sixth loss in a row is the first to cost a
// level, and each further one costs another until a win resets the streak. The max keeps the level
// from dropping below its fallback: with a fallback of 1, level 4 becomes 3 and level 1 stays 1.
void RecordLoss() {
  const int earlierLosses = saved::LosingStreak().Get();
  saved::WinningStreak().Set(0);
  saved::LosingStreak().Add(1);
  const saved::Int level = saved::DuelLevel();
  if (earlierLosses >= kLossesBeforeDemotion) level.Set(std::max(level.Get(), level.fallback + 1) - 1);
}

// Moves downwards only, by a fixed step per call, and may end just under the goal: 14.05 becomes
// 13.95 and stays there. A value that starts below the goal is left alone.
void Glide(float& value, float goal) {
  if (value > goal) value -= kGlideStep;
}

}  // namespace

/// Keeps its node turned as the duel's camera is.
class CameraFacingCtrlBattle final : public Component {
  // Copies the camera's rotation instead of aiming at its position, so nodes with this component
  // stay parallel to one another.
  void OnLateFrame() override {
    if (CameraMovement::instance) GetNode().SetRotation(BattleScene::Instance->mainCamera->Rotation());
  }
};

REGISTER_COMPONENT(CameraFacingCtrlBattle);
REGISTER_COMPONENT(BattleScene);

void BattleScene::Bind(Binder& bind) {
  BIND_FIELDS(mainCamera, cameraMovement, framing, battleObj, myTeamParent, battleTeamParent, pauseObj, canvas,
              myTeamNameText, battleTeamNameText, myTeamFCText, battleTeamFCText, skills, winObj, loseObj);
  BIND_HANDLERS(OnClickPause, OnClickContinue, OnClickExitGame);
}

void BattleScene::OnFirstRun() {
  // Set before any hero is placed, since a hero reads Instance while it puts on its model. For the
  // same reason battleTeam is filled before PlaceMyRow: IsCrowded compares both line-ups, and the
  // first row must already get the final size.
  Instance = this;
  const auto opponent = ChosenOpponent();
  if (!opponent) return OnClickExitGame();
  battleTeam = *opponent;
  Audio::PlayMusic("music");
  Audio::Play("GameStart");
  myTeamNameText->SetPlainText(UserData::GetUserName());
  battleTeamNameText->SetPlainText(battleTeam.name);
  SkillSystem::Instance().Reset();
  SkillSystem::Instance().InitSkill();
  PlaceMyRow();
  PlaceRow(false, battleTeam.heroId, battleTeam.herolevel);
  StartRoutine(PlayBattle());
}

void BattleScene::OnFrame() {
  Glide(cameraMovement->distance, kCameraDistance);
  Glide(cameraMovement->positionx, kCameraX);
  Glide(cameraMovement->height, kCameraHeight);
  StackLabels();
  if (isEnding) CallOutResult();
}

bool BattleScene::IsCrowded() const { return std::max(myHero.Count(), battleTeam.heroId.Count()) > kRoomyLineUp; }

// The nearer a hero stands to the camera, the later its label is drawn, so that it hides those behind it whole.
void BattleScene::StackLabels() {
  const Vec3 eye = mainCamera->Position(), forward = mainCamera->Forward();
  const auto depth = [&](const Ref<BattleObj>& unit) { return glm::dot(unit->GetNode().Position() - eye, forward); };
  List<Ref<BattleObj>> units = myTeamHero.Snapshot();
  units.insert(units.end(), battleTeamHero.begin(), battleTeamHero.end());
  std::ranges::sort(units, std::ranges::greater{}, depth);
  for (int rank = 0; rank < units.Count(); ++rank)
    units[rank]->StackLabel(kFirstLabelOrder + rank * BattleObj::kLabelOrders);
}

void BattleScene::PlaceMyRow() {
  myHero = LineUp::Parse(saved::MyTeamHero().GetOr(kDefaultLineUp));
  std::erase(myHero, LineUp::kEmpty);
  List<int> levels;
  for (const int hero : myHero) levels.push_back(UserData::GetSoldierLevel(ProfessionOf(hero)));
  PlaceRow(true, myHero, levels);
}

void BattleScene::PlaceRow(bool isOwn, const List<int>& heroes, const List<int>& levels) {
  for (int index = 0; index < heroes.Count(); ++index) {
    const auto unit = battleObj.Instantiate<BattleObj>(isOwn ? myTeamParent : battleTeamParent);
    unit->GetNode().SetLocalPosition(kRight * kHeroSpacing * (static_cast<float>(1 - heroes.Count() + 2 * index) / 2));
    unit->InitHero(ProfessionOf(heroes[index]), levels[index], isOwn);
    Side(isOwn).push_back(unit);
  }
}

// Needs the opponent's row in place, as it sums the stats of the units themselves. The sum is
// added onto enemyfighting, so it relies on running once.
void BattleScene::InitFc() {
  myFightinf = LineUp::Power(myHero);
  for (const Ref<BattleObj>& unit : battleTeamHero) enemyfighting += OpponentPower(*unit);
  myTeamFCText->SetText(NumberHelper::ToStringScientific(myFightinf));
  battleTeamFCText->SetText(NumberHelper::ToStringScientific(enemyfighting));
}

Routine BattleScene::PlayBattle() {
  InitFc();
  co_await Seconds(kIntroSeconds);
  for (const Ref<Node>& display : skills) display->SetActive(true);
  while (!myTeamHero.empty() && !battleTeamHero.empty()) {
    StepUnits();
    co_await Seconds(kStepSeconds);
  }
  // One more step after the last fall: the survivors find no target and go idle.
  StepUnits();
  isEnding = true;
  CallOutResult();
  co_await Seconds(kEndingSeconds);
  Settle();
}

// Walks copies because a blow can kill, and Die removes the victim from the list. The opponent's
// copy is taken after the player's side has acted, so an enemy felled by a direct strike does not
// strike back in that step.
void BattleScene::StepUnits() {
  for (const Ref<BattleObj>& unit : myTeamHero.Snapshot()) unit->UpState();
  for (const Ref<BattleObj>& unit : battleTeamHero.Snapshot()) unit->UpState();
}

// The duel is settled only a second after the last blow, and a shot still in flight may yet fell the player's last
// hero: the call follows whoever stands.
void BattleScene::CallOutResult() {
  // The framing is asked only until one of the two is shown; later calls just switch between them.
  if (!winObj->IsActive() && !loseObj->IsActive() && !framing->IsClear()) return;
  winObj->SetActive(!myTeamHero.empty());
  loseObj->SetActive(myTeamHero.empty());
}

// When both sides fall together, the player has lost.
void BattleScene::Settle() {
  canvas->SetActive(false);
  // Read only now, after the ending's wait, so a hero lost to a late shot still counts.
  const bool hasWon = !myTeamHero.empty();
  if (hasWon) {
    UIManager::OpenOrGet<BattleWinWindow>()->InitType(BattleResultWindow::kDuel);
  } else {
    UIManager::OpenOrGet<BattleLoseWindow>()->InitType(BattleResultWindow::kDuel);
  }
  // The levels get a closing "|" to match the names: levels 3 and 5 are sent as "3|5|".
  SensorsManager::Instance().PvPBattle(myFightinf, enemyfighting, hasWon, NamesOf(myHero), NamesOf(battleTeam.heroId),
                                       Join(battleTeam.herolevel, "|") + "|");
  hasWon ? RecordWin(battleTeam.levelId) : RecordLoss();
  saved::IsRefreshTeam().Set(true);
}

void BattleScene::SetPaused(bool isPaused) {
  Time::SetScale(isPaused ? 0 : 1);
  pauseObj->SetActive(isPaused);
}

// Restores the time scale first, as a duel left while paused would otherwise keep it at 0.
// OnFirstRun also comes here when there is no opponent.
void BattleScene::OnClickExitGame() {
  Time::SetScale(1);
  GameEntry::ChangeScene(ApplicationManager::LevelScene);
}

}  // namespace game
