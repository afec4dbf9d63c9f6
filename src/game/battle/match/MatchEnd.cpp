// How a match ends, and the window that follows.

#include "engine/platform/Device.h"
#include "game/activities/battles/ActivityWinWindow.h"
#include "game/battle/GameData.h"
#include "game/battle/match/CameraMovement.h"
#include "game/battle/match/GameManager.h"
#include "game/battle/match/GameView.h"
#include "game/battle/teams/PlayerManager.h"
#include "game/lobby/results/GameEndWindow.h"
#include "game/modes/duel/BattleResultWindows.h"
#include "game/player/UserData.h"
#include "game/services/analytics/DataPlayer.h"
#include "game/services/analytics/SensorsManager.h"
#include "game/shell/Effects.h"
#include "game/shell/windows/UIManager.h"
#include "game/tables/DataManage.h"

namespace game {
namespace {

constexpr int kLastPlace = 11;
constexpr float kFirstNetworkCheck = 3, kNetworkCheckPause = 5;
constexpr int kMissesToLose = 3;
constexpr float kGreyStep = 0.02F, kGreyPause = 0.01F;
constexpr float kWindowDelay = 0.1F;

}  // namespace

int GameManager::GetRank() {
  const Ref<TeamManager> player = PlayerManager::Instance;
  const float own = player->GetFightingCapacity();
  const auto isAhead = [&](const Ref<TeamManager>& team) {
    return team != player && team->GetFightingCapacity() >= own;
  };
  return static_cast<int>(std::ranges::count_if(GameData::Instance().allTeam, isAhead));
}

void GameManager::TimeOut() {
  GameView& view = *GameView::Instance;
  // Nobody has just fallen, so the close-up is of the player rather than of some earlier death.
  view.gameOverObj = PlayerManager::Instance->GetNode();
  const int rank = GetRank();
  rank == 0 ? view.GameWin() : view.GameLose(rank, true);
}

// Misses add up over the whole match.
Routine GameManager::CheckNetwork() {
  co_await Seconds(kFirstNetworkCheck);
  for (int misses = 0; !isOpen;) {
    if (GameData::Instance().gameType == GameType::Match && !GetDevice().networkReachable) {
      UIManager::OpenTip("网络异常");
      if (++misses >= kMissesToLose && GameView::Instance) {
        GameView::Instance->GameLose(GameData::Instance().allTeam.Count(), false);
      }
    }
    co_await Seconds(kNetworkCheckPause);
  }
}

void GameManager::PlayEnding() {
  const GameView& view = *GameView::Instance;
  if (!zoom.HasStarted() && view.isLose && !view.isGameWin) StartRoutine(PlayGrey());
  if (!zoom.Step() || std::exchange(isOpen, true)) return;
  if (!view.isGameWin && !view.isLose) return;
  DataPlayer::Instance().EndPlayEventWithName(Str("MainGame_", UserData::GetLevel()),
                                              view.isGameWin ? "success" : "fail", SecondsPlayed());
  view.isGameWin ? ShowWin() : ShowLoss();
}

Routine GameManager::PlayGrey() {
  const auto effectGrey = CameraMovement::instance->camera->GetNode().GetOrAdd<ImageEffectGrey>();
  for (effectGrey->grayScaleAmount = 0; effectGrey->grayScaleAmount < 1;) {
    effectGrey->grayScaleAmount += kGreyStep;
    co_await Seconds(kGreyPause);
  }
}

void GameManager::ShowWin() {
  const GameType type = GameData::Instance().gameType;
  if (type >= GameType::Activity0) {
    UIManager::OpenOrGet<ActivityWinWindow>()->InitWindow(ValueOf(type) - ValueOf(GameType::Activity0));
  } else if (type == GameType::Melee) {
    After(kWindowDelay, [] { UIManager::OpenOrGet<BattleWinWindow>()->InitType(BattleResultWindow::kMelee); });
  } else {
    ShowPlacing("success", 0);
  }
}

void GameManager::ShowLoss() {
  const GameType type = GameData::Instance().gameType;
  if (type == GameType::None || type == GameType::Match) return ShowPlacing("fail", DataManage::Instance().iRanking);
  const int window = type == GameType::Melee ? BattleResultWindow::kMelee : BattleResultWindow::kActivity;
  After(kWindowDelay, [window] { UIManager::OpenOrGet<BattleLoseWindow>()->InitType(window); });
}

void GameManager::ShowPlacing(const std::string& result, int placing) {
  SensorsManager::Instance().EndPlay("", LevelId(), result, SecondsPlayed(), placing + 1, kLastPlace - placing);
  UIManager::OpenOrGet<GameEndWindow>()->InitGameEnd(placing);
}

}  // namespace game
