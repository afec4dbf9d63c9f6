/*
 * Opens the windows that follow a game or a new stage. Values that a window's filling method
 * doesn't take are first put into GameData or DataManage.
 */
#include "drive/Show.h"
#include "game/battle/GameData.h"
#include "game/lobby/grades/UpStageWindow.h"
#include "game/lobby/results/GameEndWindow.h"
#include "game/tables/DataManage.h"

namespace game {

DRIVE_SHOW(GameEndWindow) {
  GameData::Instance().gameType = GameType::Match;
  UIManager::OpenOrGet<GameEndWindow>()->InitGameEnd(0);
}

DRIVE_SHOW(GameEndRewardWindow) {
  DataManage::Instance().addGoldNum = 1250;
  DataManage::Instance().addGoldTimes = 4;
  UIManager::OpenUIWindow<GameEndRewardWindow>();
}

DRIVE_SHOW(UpStageWindow) { UIManager::OpenOrGet<UpStageWindow>()->InitStageWindow(11); }

}  // namespace game
