/*
 * Opens the windows for followers and for buying heroes and equipment. Some commands fill their
 * window directly; the others call RewardManager and leave the opening to it.
 */
#include "game/heroes/followers/FollowerWindows.h"

#include "drive/Show.h"
#include "game/heroes/followers/UnLockSoldierWindow.h"
#include "game/player/UserData.h"
#include "game/player/rewards/RewardManager.h"

namespace game {

DRIVE_SHOW(UnLockSoldierWindow) { UIManager::OpenOrGet<UnLockSoldierWindow>()->InitData(2); }
DRIVE_SHOW(UpSoldierStageWindow) {
  // The level is set first, so that it is already 20 when UnLockSoldier runs.
  UserData::SetSoldierLevel(CharacterProfession::DaMa, 20);
  RewardManager::UnLockSoldier(CharacterProfession::DaMa);
}
DRIVE_SHOW(SoldierInfoWindow) { UIManager::OpenOrGet<SoldierInfoWindow>()->InitData(1); }
DRIVE_SHOW(FreeUpSoldierWindow) { UIManager::OpenOrGet<FreeUpSoldierWindow>()->InitSoldier(12, 3); }
DRIVE_SHOW(BuyHeroWindow) { RewardManager::OpenBuyHeroWindow(ChestTyep::CardBag2, OutputWay::ShopCardBag2); }
DRIVE_SHOW(BuyEquipWindow) { RewardManager::OpenBuyEquipWindow(ChestTyep::BuyEquip2); }

}  // namespace game
