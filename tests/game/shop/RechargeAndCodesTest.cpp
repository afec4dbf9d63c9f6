/*
 * Plays the gift-code and recharge windows through text commands and taps, then checks the
 * diamonds, items and titles the player ends up with. Both suites share one fixture, and saved
 * data carries over between the steps of a test, so a balance is set to a known number before the
 * taps that change it. Where the date matters, PassTo moves the clock while the window stays open.
 */
#include "engine/ui/InputField.h"
#include "game/shop/LobbyOfferTest.h"
#include "game/shop/codes/CDKeyRewardWindow.h"
#include "game/shop/recharge/RechargeManager.h"

namespace game {
namespace {

using GiftCodeTest = LobbyOfferTest;
using RechargeWindowTest = LobbyOfferTest;

TEST_F(GiftCodeTest, ACodePaysOnceOnAnyWayOut) {
  const auto redeem = [this](const std::string& code) {
    Open("CDKeyWindow");
    Do("type " + code);
    Tap("CDKeyWindow.OnClickBtn");
  };
  UserData::SetDiamond(0);
  for (const char* wrongLength : {"VIP66", "VIP6666"}) {
    redeem(wrongLength);
    EXPECT_TRUE(Shows("兑换码无效")) << wrongLength;
  }
  redeem("VIP666");
  // The first reward is closed with its button, the second is left by opening the code window
  // again, and the repeat of VIP666 must add nothing to the 754.
  Tap("CDKeyRewardWindow.OnClickOkBtn");
  redeem("VIP888");
  redeem("VIP666");
  EXPECT_EQ(UserData::GetDiamond(), 666 + 88);
}

// A code typed one character too long is not cut down to one that the server might take.
TEST_F(GiftCodeTest, TheFieldKeepsAllThatIsTypedAndSendsOnlyACodesLength) {
  Open("CDKeyWindow");
  Do("requests");
  Do("type VIP6666");
  EXPECT_EQ(UIManager::GetUI("CDKeyWindow")->GetNode().GetInChildren<InputField>()->GetText(), "VIP6666");
  Tap("CDKeyWindow.OnClickBtn");
  EXPECT_TRUE(Shows("兑换码无效"));
  EXPECT_TRUE(IsOpen("CDKeyWindow"));
  EXPECT_THAT(Do("requests").Dump(), testing::Not(testing::HasSubstr("exchange_code")));
}

TEST_F(GiftCodeTest, ABadEntryDoesNotCostTheGoodOnes) {
  UserData::SetDiamond(0);
  // An unknown id, a type that is no number and a negative count are each dropped, so the 5 comes
  // from the last entry alone.
  UIManager::OpenOrGet<CDKeyRewardWindow>()->InitView(Json::Parse(R"([{"id":"A999","type":0,"num":1},
      {"id":"A1002","type":"x","num":1}, {"id":"A1002","type":0,"num":-3}, {"id":"A1002","type":0,"num":5}])"));
  Do("close-windows");
  EXPECT_EQ(UserData::GetDiamond(), 5);
}

TEST_F(RechargeWindowTest, RowsPayOnceAndNotAfterTheirDay) {
  RechargeManager::Instance().AccumulativeMonetary(ShopItemKey::BuyZhuHouLing);
  UserData::SetDiamond(0);
  Open("RechargeActivityWindow");
  Tap("ActivityItem.OnClickGetBtn");
  Tap("ActivityItem.OnClickGetBtn");
  ErrorOf("tap ActivityItem.OnClickGetBtn");
  EXPECT_EQ(UserData::GetDiamond(), 3 + 15);

  Tap("RechargeActivityWindow.OnClickTab 1");
  // The tab is drawn before the day changes, so the tap meets a row whose day is over and the
  // total stays at 18.
  PassTo({2030, 5, 30, 1});
  Tap("ActivityItem.OnClickGetBtn");
  EXPECT_EQ(UserData::GetDiamond(), 3 + 15);
}

TEST_F(RechargeWindowTest, EachPressClaimsOneTitle) {
  // With A0 taken away two titles are due, and one press must not hand out both.
  saved::TitleOwned("A0").Set(false);
  RechargeManager::Instance().AccumulativeMonetary(ShopItemKey::BuyZhuHouLing);
  Open("RechargeActivityWindow");
  for (const char* title : {"A0", "A1"}) {
    Tap("RechargeActivityWindow.GetTitle");
    EXPECT_EQ(saved::WornTitle().Get(), title);
  }
  EXPECT_TRUE(Shows("30/100", "titles"));
  ErrorOf("tap RechargeActivityWindow.GetTitle");
}

TEST_F(RechargeWindowTest, LanternsTradeOnWeekendsUpToTheLimit) {
  Open("RechargeActivityWindow");
  Tap("RechargeActivityWindow.OnClickExchangeTab");
  ErrorOf("tap DuihuanItem.OnClickDuiHuanBtn");
  PassTo({2030, 6, 1, 12});
  UserData::SetItemNum(ItemKey::A1005, 41);
  UserData::SetItemNum(ItemKey::A1003, 0);
  Tap("RechargeActivityWindow.OnClickExchangeTab");
  // Three trades cost 10 lanterns each, 41 - 30 = 11, so it is the limit and not the balance that
  // stops the fourth.
  for (int press = 0; press < 4; ++press) Tap("DuihuanItem.OnClickDuiHuanBtn 2");
  EXPECT_TRUE(Shows("兑换次数不足"));
  EXPECT_EQ(UserData::GetItemNum(ItemKey::A1005), 11);
  EXPECT_EQ(UserData::GetItemNum(ItemKey::A1003), 3);
}

}  // namespace
}  // namespace game
