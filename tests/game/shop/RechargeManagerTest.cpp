/*
 * Drives the recharge manager without a window: payments, watched ads and lantern exchanges go in,
 * and task states, list order and red dots come out. The manager is one shared instance, so each
 * step builds on the calls before it in the same test. Dates and login days are set by hand before
 * the dots are read.
 */
#include "game/shop/recharge/RechargeManager.h"

#include "support/Calendar.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using RechargeManagerTest = EngineTest;

RechargeManager& Recharge() { return RechargeManager::Instance(); }

std::string Claimable() {
  auto keys = MembersOf<RechargeActivityKey>();
  std::erase_if(keys, [](auto key) { return Recharge().GetActivityItemState(key) != RechargeManager::kClaimable; });
  return Join(keys, " ");
}

TEST_F(RechargeManagerTest, PaymentsAndAdsReachTasksOfWhichOnlyTheLifetimeOnesOutlastTheDay) {
  EXPECT_FALSE(Recharge().GetRed());
  Recharge().AccumulativeMonetary(ShopItemKey::BuyGem2);
  EXPECT_EQ(Claimable(), "A2 B1 B2 C1 C2");
  Recharge().SaveActivityItemState(RechargeActivityKey::C1);
  Recharge().AccumulativeMonetary(ShopItemKey::BuyGem2);
  for (int ad = 0; ad < 4; ++ad) Recharge().SetTodayShowADCount();
  EXPECT_EQ(Claimable(), "A2 B1 B2 C2 C3 D1 D2 D3");
  // C1 has been claimed, so it sinks to the end, even behind C4, which cannot be claimed yet.
  EXPECT_EQ(Join(Recharge().GetKeyList(11, 4), " "), "C2 C3 C4 C1");

  Recharge().ResetDayActivity();
  EXPECT_EQ(Claimable(), "C2 C3");
  EXPECT_EQ(Recharge().GetTodayRecharge(), 0);
  EXPECT_EQ(Recharge().GetTotalRecharge(), 60);
}

TEST_F(RechargeManagerTest, LanternCountsFollowTheRecordsAndLightTheDotAtWeekends) {
  // This count must give way to the record written next: the 9 there becomes 10, and missing
  // counts are filled up with 0.
  Recharge().AddKmCount(4);
  // As after a switch of account.
  RecordManager::SaveRecord("RechargeActivity", "KongMingCount", "9|1");
  UserData::SetItemNum(ItemKey::A1005, 2);
  // 8 March 2024 is a Friday and 10 March a Sunday.
  SetServerTime({2024, 3, 8, 12});
  EXPECT_FALSE(Recharge().GetKmRed());
  SetServerTime({2024, 3, 10, 12});
  EXPECT_TRUE(Recharge().GetKmRed());
  Recharge().AddKmCount(0);
  EXPECT_EQ(RecordManager::GetStringRecord("RechargeActivity", "KongMingCount", ""), "10|1|0|0|0|");
  EXPECT_FALSE(Recharge().GetKmRed());
}

TEST_F(RechargeManagerTest, TheGemResetIsOfferedForThreeLoginDays) {
  for (int day = 5; day <= 11; ++day) {
    SetLoginDay(day);
    EXPECT_EQ(Recharge().GetGemResetRed(), day >= 7 && day <= 9) << day;
  }
}

}  // namespace
}  // namespace game
