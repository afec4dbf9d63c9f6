/*
 * Opens the windows for draws, codes and recharging, one to a command. A window that takes its
 * contents as arguments gets sample values straight from its command. For the others the command
 * first writes saved records or manager state and opens the window last, so that the values are in
 * place when it appears. Nothing here puts the written values back afterwards.
 */
#include "drive/Show.h"
#include "game/activities/tasks/NewbieActivityManager.h"
#include "game/player/records/SharedRecords.h"
#include "game/shop/codes/CDKeyRewardWindow.h"
#include "game/shop/draws/GodHeroLotteryWindow.h"
#include "game/shop/draws/LuckyDrawWindow.h"
#include "game/shop/draws/LuckyRewardWindow.h"
#include "game/shop/draws/TreasureCardWindow.h"
#include "game/shop/draws/TreasureChestWindow.h"
#include "game/shop/recharge/RechargeActivityWindow.h"
#include "game/shop/recharge/RechargeManager.h"

namespace game {

DRIVE_SHOW(ZhuHouLingWindow) {
  saved::PassScore().Set(65);
  // The ids are kept as one text with a comma after each, the last one included.
  saved::PassRewardIdList().Set("1,3,");
  UIManager::OpenUIWindow("ZhuHouLingWindow");
}

DRIVE_SHOW(LuckyDrawWindow) {
  saved::WheelDrawTime().Set(37);
  saved::WheelBoxClaimed(0).Set(true);
  UIManager::OpenUIWindow<LuckyDrawWindow>();
}

DRIVE_SHOW(LuckyRewardWindow) {
  using Reward = RewardStruct;
  UIManager::OpenOrGet<LuckyRewardWindow>()->InitRewardFive(
      {Reward::Coins(3000), Reward::Fragments(8, 1), Reward::Diamonds(30), Reward::Equipment(2, 1),
       Reward::Coins(6000)},
      {});
}

DRIVE_SHOW(GodHeroLotteryWindow) {
  // The timestamp counts seconds, so the end lies 2 days, 7 hours, 33 minutes and 20 seconds
  // ahead.
  const auto end = UserData::GetTimeStamp() + 200'000;
  NewbieActivityManager::Instance().GodLotteryOpenTime.Set(static_cast<int>(end));
  UIManager::OpenUIWindow<GodHeroLotteryWindow>();
}

DRIVE_SHOW(GodLotteryRewardWindow) {
  UIManager::OpenOrGet<GodLotteryRewardWindow>()->InitItemTen({1, 2, 2, 5, 6, 7, 10, 15, 20, 23});
}

DRIVE_SHOW(TreasureChestWindow) {
  // The window is filled only if opening it gave one; a null result skips the step.
  if (const auto window = UIManager::OpenUIWindow<TreasureChestWindow>())
    window->InitTreasureChest(ChestTyep::Chest3, false);
}

DRIVE_SHOW(TreasureCardWindow) { UIManager::OpenOrGet<TreasureCardWindow>()->InitCardBag(ChestTyep::CardBag2); }

DRIVE_SHOW(CDKeyRewardWindow) {
  UIManager::OpenOrGet<CDKeyRewardWindow>()->InitView(
      Json::Parse(R"([{"id":"A1002","type":0,"num":200},{"id":"A8","type":2,"num":3},{"id":"A2","type":1,"num":1}])"));
}

DRIVE_SHOW(RechargeActivityWindow) {
  RechargeManager::Instance().AccumulativeMonetary(ShopItemKey::BuyZhuHouLing);
  UIManager::OpenUIWindow<RechargeActivityWindow>();
}

}  // namespace game
