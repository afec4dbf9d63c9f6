/*
 * Opens two lobby windows; the offline time goes through GameData, because that window is opened
 * by name and without arguments.
 */
#include "drive/Show.h"
#include "game/battle/GameData.h"
#include "game/lobby/UnlockFunctionWindow.h"

namespace game {

DRIVE_SHOW(UnlockFunctionWindow) { UIManager::OpenOrGet<UnlockFunctionWindow>()->InitWindow(MenuKey::Hero); }

DRIVE_SHOW(OfflineRewardWindow) {
  GameData::Instance().OfflineTime = 5400;
  UIManager::OpenUIWindow("OfflineRewardWindow");
}

}  // namespace game
