#include "drive/Show.h"
#include "game/activities/battles/ActivityModes.h"
#include "game/activities/battles/ActivityWinWindow.h"

namespace game {

DRIVE_SHOW(ActivityWinWindow) {
  ActivityMode(1).RollPrize();
  UIManager::OpenOrGet<ActivityWinWindow>()->InitWindow(1);
}

}  // namespace game
