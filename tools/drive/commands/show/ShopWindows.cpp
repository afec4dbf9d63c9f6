/*
 * Opens the shop's windows. The simple ones are filled with sample numbers directly. The gift bags
 * depend on saved end times, so those commands go through a helper that moves the times into the
 * future before it opens the window.
 */
#include "drive/Show.h"
#include "game/player/UserData.h"
#include "game/player/records/SharedRecords.h"
#include "game/shop/gifts/MergeOptionalWindow.h"
#include "game/shop/page/BuyCoinsWindow.h"
#include "game/shop/page/EarnShowWindow.h"
#include "game/shop/page/ShopBuyGemWindow.h"
#include "game/shop/page/ShopItemTipsWindow.h"

namespace game {
namespace {

// Sets every given end time 3000 seconds, or 50 minutes, ahead and then opens the window by name.
// A Stamp refers to a saved record, which is why Set works through a const reference and the list
// can be a temporary.
void ShowRunning(const std::string& window, const List<saved::Stamp>& endTimes) {
  for (const auto& end : endTimes) end.Set(UserData::GetTimeStamp() + 3000);
  UIManager::OpenUIWindow(window);
}

}  // namespace

DRIVE_SHOW(ShopBuyGemWindow) { UIManager::OpenOrGet<ShopBuyGemWindow>()->InitUI(300); }
DRIVE_SHOW(BuyCoinsWindow) { UIManager::OpenOrGet<BuyCoinsWindow>()->InitUI(2500, 4); }
DRIVE_SHOW(EarnShowWindow) { UIManager::OpenOrGet<EarnShowWindow>()->Init(2, 500); }
DRIVE_SHOW(ShopItemTipsWindow) { UIManager::OpenOrGet<ShopItemTipsWindow>()->InitUI(2); }
DRIVE_SHOW(MergeOptionalWindow) { UIManager::OpenOrGet<MergeOptionalWindow>()->InitView(2); }

DRIVE_SHOW(StageGiftBagWindow) {
  ShowRunning("StageGiftBagWindow", {saved::StageGiftEndTime(3), saved::StageGiftEndTime(7)});
}

DRIVE_SHOW(HeroGiftBagWindow) {
  ShowRunning("HeroGiftBagWindow", {saved::HeroGiftEndTime(1), saved::HeroGiftEndTime(3)});
}

DRIVE_SHOW(OptionalGiftBagWindow) { ShowRunning("OptionalGiftBagWindow", {saved::OptionalGiftEndTime()}); }

}  // namespace game
