#include "drive/Show.h"
#include "game/battle/GameData.h"
#include "game/modes/duel/BattleResultWindows.h"

namespace game {

DRIVE_SHOW(BattleWinWindow) {
  GameData::Instance().battleTeam.coinNum = 12500;
  GameData::Instance().battleTeam.cupNum = 8;
  UIManager::OpenOrGet<BattleWinWindow>()->InitType(BattleResultWindow::kDuel);
}

DRIVE_SHOW(BattleLoseWindow) { UIManager::OpenOrGet<BattleLoseWindow>()->InitType(BattleResultWindow::kMelee); }

}  // namespace game
