/*
 * Opens the two defence windows filled with fixed sample values, so that either can be looked at
 * without playing a run through.
 */
#include "game/modes/defence/DefenceWindows.h"

#include "drive/Show.h"

namespace game {

DRIVE_SHOW(DefenceBuffWindow) { UIManager::OpenOrGet<DefenceBuffWindow>()->InitView("A1", {}); }

DRIVE_SHOW(DefenceEndWindow) {
  const DefenceRun run{.levelId = 11,
                       .goldNum = 12840,
                       .monsterNum = 9,
                       .rewardData = {{ItemKey::A1010, 8}, {ItemKey::A1011, 2}, {ItemKey::A1012, 1}}};
  UIManager::OpenOrGet<DefenceEndWindow>()->InitView(run, true);
}

}  // namespace game
