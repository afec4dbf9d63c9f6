/*
 * Follows purchases from the checkout window to the granted goods, with payment apps and server
 * checks that fail, come late or report twice. Confirming an order stores it as pending text, and
 * a server check later settles or drops it. The tests read the total spent, the diamonds and that
 * pending text to see whether a purchase was granted once, not at all, or is still waiting.
 * Restarts and account changes fall between payment and check, where an order could be lost or
 * granted to the wrong player.
 */
#include "engine/platform/FileSystem.h"
#include "game/player/UserData.h"
#include "game/services/ServicesTest.h"
#include "game/services/host/AndroidManager.h"
#include "game/shell/windows/UIManager.h"
#include "game/shop/checkout/PayWayWindow.h"
#include "game/shop/recharge/RechargeManager.h"

namespace game {
namespace {

using namespace testing;

class PurchaseTest : public ServicesTest {
 protected:
  // Places no order itself, but opening the checkout also has a pending order checked again.
  // Several tests use it for that: a cancelled order disappears here, and a paid one whose check
  // was refused is granted.
  void OpenCheckout(ShopItemKey product, const std::string& channel = "alipay") {
    AndroidManager::Instance().Pay(product);
    Do("wait 0.3");
    Do("tap channels/" + channel);
  }

  void Buy(ShopItemKey product, const std::string& channel = "alipay") {
    OpenCheckout(product, channel);
    Do("tap PayWayWindow.OnClickConfirmBtn");
  }

  static int Price(ShopItemKey product) { return DataShopItem::Row(product).Int(ShopItemType::Price); }
  static int Spent() { return RechargeManager::Instance().GetTotalRecharge(); }
  // The text has the form channel|number|product, such as ALIPAY|12345|BuyGem1.
  std::string Pending() { return Do("get purchase curTradeNo").Text(); }
};

// Runs each test for both channels. They are checked under different routes, so the tests set up
// alicheck_order_url and check_order_url alike.
class ChannelTest : public PurchaseTest, public WithParamInterface<const char*> {};
INSTANTIATE_TEST_SUITE_P(Both, ChannelTest, Values("alipay", "wechat"));

// The delay of a second keeps the first check on its way while more payment reports come in, one
// of them from the channel that wasn't used. A second grant would show as double the price, double
// the diamonds or repeated events.
TEST_P(ChannelTest, APurchaseIsGrantedOnceHoweverOftenItIsReported) {
  const int diamonds = UserData::GetDiamond();
  Do("server check_order_url delay 1");
  Do("server alicheck_order_url delay 1");
  Buy(ShopItemKey::BuyGem2, GetParam());
  Do("callback OnWeiPayCallbeck 0");
  Do("callback OnAliPayCallbeck 9000");
  Do("wait 6");

  EXPECT_EQ(Spent(), Price(ShopItemKey::BuyGem2));
  EXPECT_EQ(UserData::GetDiamond() - diamonds, 2 * DataShopItem::Row(ShopItemKey::BuyGem2).Int(ShopItemType::GemNum));
  EXPECT_EQ(Pending(), "");
  EXPECT_EQ(Do("get Shop AdvancedCard"), "True");
  EXPECT_THAT(Sent("setEvent"), ElementsAre(Json::Array({"event_11"}), Json::Array({"event_12"})));
}

// Neither check gives a usable answer, so nothing is granted before the kill. The first restart
// must find the stored order and grant it; the second must leave the total at one price.
TEST_P(ChannelTest, APaidOrderSurvivesARestart) {
  Do("server check_order_url garbage");
  Do("server alicheck_order_url down");
  Buy(ShopItemKey::BuyGem1, GetParam());
  EXPECT_EQ(Spent(), 0);

  for (int run = 0; run < 2; ++run) {
    Restart(drive::Ending::Kill);
    Do("until scene LevelScene 20");
    Do("wait 1");
    EXPECT_EQ(Spent(), Price(ShopItemKey::BuyGem1));
  }
}

// The payment app's word alone doesn't drop the order, since the server decides whether it was
// paid. Opening the checkout again asks the server, which knows of no payment, and the pending
// text is cleared without a grant.
TEST_P(ChannelTest, ACancelledPaymentStaysPendingUntilACheckDropsIt) {
  Do("host pay -2");
  Do("host payV2 6001|X1");
  Buy(ShopItemKey::BuyGem1, GetParam());
  EXPECT_THAT(Pending(), MatchesRegex(R"(.*\|T[0-9]+-1\|BuyGem1)"));
  OpenCheckout(ShopItemKey::BuyGem1);
  EXPECT_EQ(Pending(), "");
  EXPECT_EQ(Spent(), 0);
}

TEST_F(PurchaseTest, BoughtDiamondsSurviveAKillWhileTheyFly) {
  const int diamonds = UserData::GetDiamond();
  Buy(ShopItemKey::BuyGem1);
  // Stops as soon as the total changes, so that the kill falls before the flying diamonds arrive.
  // The balance must already be stored by then.
  ASSERT_TRUE(driver.RunUntil([] { return Spent() > 0; }, 1));
  Restart(drive::Ending::Kill);
  Do("until scene LevelScene 20");
  EXPECT_EQ(UserData::GetDiamond() - diamonds, 2 * DataShopItem::Row(ShopItemKey::BuyGem1).Int(ShopItemType::GemNum));
}

// The reply comes after two seconds, when another account is active. It must neither grant there
// nor clear the buyer's order, which is found pending again once the buyer is back.
TEST_F(PurchaseTest, ALateCheckGrantsNothingToAnotherAccount) {
  const std::string buyer = Server().openKey;
  Do("server alicheck_order_url delay 2");
  Buy(ShopItemKey::BuyGem1);
  Server().ChangeUserId("other");
  Do("wait 3");
  EXPECT_EQ(Spent(), 0);
  Server().ChangeUserId(buyer);
  EXPECT_THAT(Pending(), MatchesRegex(R"(ALIPAY\|T[0-9]+-1\|BuyGem1)"));
}

// The first order stays pending because its check is down. The delayed check then answers after
// the second order has become the pending one, so it must grant BuyGem1 by its own order and leave
// the text ending in -2|BuyGem3 alone.
TEST_F(PurchaseTest, ALateCheckSettlesItsOwnOrderAndNotTheNewOne) {
  Do("server alicheck_order_url down");
  Buy(ShopItemKey::BuyGem1);
  OpenCheckout(ShopItemKey::BuyGem3, "wechat");
  Do("server alicheck_order_url delay 1");
  Do("host pay -2");
  Do("tap PayWayWindow.OnClickConfirmBtn");
  Do("wait 2");

  EXPECT_EQ(Spent(), Price(ShopItemKey::BuyGem1));
  EXPECT_THAT(Pending(), MatchesRegex(R"(WEIXIN\|T[0-9]+-2\|BuyGem3)"));
}

TEST_F(PurchaseTest, ADamagedPendingOrderGrantsNothingAndBlocksNothing) {
  // The first text lacks a number and a product, and the second names an unknown channel. Both
  // stay as they are until a new order replaces them.
  for (const char* order : {"WEIXIN", "CASH|T1|BuyGem1"}) {
    Do(Str("set purchase curTradeNo string ", order));
    Do("callback OnAliPayCallbeck 9000");
    Do("callback OnWeiPayCallbeck nonsense");
    Do("frames 3");
    EXPECT_EQ(Pending(), order);
  }
  Buy(ShopItemKey::BuyGem1);
  EXPECT_EQ(Spent(), Price(ShopItemKey::BuyGem1));
}

TEST_F(PurchaseTest, ADoubleTapOrdersOnceAndTheSheetComesBackToItsPlace) {
  Do("server alipay_order_url down");
  OpenCheckout(ShopItemKey::BuyGem1);
  const auto window = UIManager::GetUI<PayWayWindow>();
  const auto sheet = window->GetNode().Find("bg");
  const float shown = sheet->AnchoredPosition().y;
  // Both confirmations are called directly with no frame between them, so the second comes before
  // any reply. One order request may result.
  window->OnClickConfirmBtn();
  window->OnClickConfirmBtn();
  window->OnClickClose();
  Do("wait 1");
  OpenCheckout(ShopItemKey::BuyGem1);

  EXPECT_THAT(
      Sent("alipay_order_url"),
      ElementsAre(Json::Parse(R"({"packageName":"Zavrosk游戏充值","outTradeNo":"BuyGem1","totalAmount":"6"})")));
  // The sheet is the node found before closing, so this also relies on the window being reused.
  // Its place must match the one it had when first open.
  EXPECT_FLOAT_EQ(sheet->AnchoredPosition().y, shown);
}

TEST_F(PurchaseTest, AnOrderNumberIsTakenOnlyAsTextOrAWholeNumber) {
  // The number goes into the reply without quotes, so it is parsed as a JSON literal. The first is
  // too big for 64 bits, the next are a fraction and a bool. The accepted one comes last because
  // its order stays pending, while the cases before it expect none.
  const std::pair<const char*, Json> cases[] = {
      {"99999999999999999999", Json()}, {"12.5", Json()}, {"true", Json()}, {"12345", "ALIPAY|12345|BuyGem1"}};
  Do("host payV2 6001|X1");
  for (const auto& [number, pending] : cases) {
    Do(Str("server alipay_order_url reply ", R"({"code":"0","data":"order","orderNO":)", number, "}"));
    Buy(ShopItemKey::BuyGem1);
    // Compares the raw value instead of using Pending(), so that a field never written, which is
    // null, isn't mistaken for an empty text.
    EXPECT_EQ(Do("get purchase curTradeNo"), pending) << number;
    if (pending.IsNull()) EXPECT_TRUE(Shows("支付错误")) << number;
  }
}

// A refused check says nothing of the payment: the order waits for a check that is answered.
TEST_P(ChannelTest, ARefusedCheckGrantsNothingAndKeepsTheOrder) {
  const bool isAlipay = std::string(GetParam()) == "alipay";
  const std::string route = isAlipay ? "alicheck_order_url" : "check_order_url";
  // The data claims a successful payment while the outer code refuses the request, so reading the
  // data alone would grant too early. For WeChat the data is a text that holds JSON, for Alipay an
  // object.
  const Json paid = isAlipay ? Json::Object({{"code", "10000"}, {"trade_status", "TRADE_SUCCESS"}})
                             : Json(R"({"trade_state":"SUCCESS"})");
  Do(Str("server ", route, " reply ", Json::Object({{"code", "1"}, {"data", paid}}).Dump()));
  Buy(ShopItemKey::BuyGem1, GetParam());
  Do("wait 1");
  EXPECT_EQ(Spent(), 0);
  EXPECT_NE(Pending(), "");

  Do(Str("server ", route, " ok"));
  OpenCheckout(ShopItemKey::BuyGem1);
  Do("wait 1");
  EXPECT_EQ(Spent(), Price(ShopItemKey::BuyGem1));
}

// Without its order book the server may hand out numbers that were already granted. The second
// pass also moves the clock back to the first purchase, so time can't tell the orders apart
// either. The total is read before each purchase, since earlier grants remain in it.
TEST_F(PurchaseTest, AServerThatLostItsOrderBookStillGrantsTheNextPurchase) {
  const double firstBought = driver.GetOptions().clock;
  Buy(ShopItemKey::BuyGem1);
  for (const bool isClockBack : {false, true}) {
    SCOPED_TRACE(isClockBack ? "on a clock that starts again" : "on a clock that runs on");
    Files().Remove(GetDevice().dataFolder + "/sandbox-server.json");
    Restart(drive::Ending::Kill);
    Do("until scene LevelScene 20");
    Do("wait 1");
    // The phone's clock may say anything, as the driver's fixed one does at each start.
    if (isClockBack) driver.MoveClock(firstBought - driver.GetOptions().clock);
    const int spent = Spent();
    Buy(ShopItemKey::BuyGem1);
    EXPECT_EQ(Spent() - spent, Price(ShopItemKey::BuyGem1));
  }
}

TEST_F(PurchaseTest, WeChatPayNeedsItsApp) {
  Do("host isWXAppInstalled false");
  Buy(ShopItemKey::BuyGem1, "wechat");
  EXPECT_TRUE(Shows("请先安装微信"));
  EXPECT_THAT(Sent("pay_order_url"), IsEmpty());
}

// The tap on cancel needs the reminder from the first purchase on screen. The second purchase must
// not bring it back.
TEST_F(PurchaseTest, AGuestIsRemindedOnceToBindWeChat) {
  Do("set UserName isShowBangDing bool false");
  Buy(ShopItemKey::BuyGem1);
  Do("wait 2.5");
  Do("tap ChooseWindow.OnClickCancle");
  Buy(ShopItemKey::BuyGem1);
  Do("wait 2.5");
  EXPECT_FALSE(Shows("是，前往绑定"));
}

TEST_F(PurchaseTest, MinorsHaveSpendingLimits) {
  Do("cell ShopItem BuyGem1 Price 150");
  RechargeManager::Instance().AccumulativeMonetary(ShopItemKey::BuyGem1);
  OpenCheckout(ShopItemKey::BuyGem1);
  // The age comes from the real-name callback and the price from the table cell, both set while
  // the window is open, so CheckNonage must read them at the time of the call.
  const auto allows = [&](int age, int price) {
    Do(Str("callback OnU8RealnameResult true|", age));
    Do(Str("cell ShopItem BuyGem1 Price ", price));
    return UIManager::GetUI<PayWayWindow>()->CheckNonage();
  };
  // The pairs sit on the limits for one payment: nothing under 8, 50 up to 15, 100 up to 17, none
  // from 18.
  const std::tuple<int, int, bool> cases[] = {{7, 0, false},   {8, 50, true},    {15, 51, false},
                                              {16, 100, true}, {17, 101, false}, {18, 648, true}};
  for (const auto& [age, price, expected] : cases) EXPECT_EQ(allows(age, price), expected) << age << ", " << price;

  Do("cell ShopItem BuyGem1 Price 21");
  RechargeManager::Instance().AccumulativeMonetary(ShopItemKey::BuyGem1);
  // Earlier spending counts too. With 150 recorded, a further 50 was allowed, making 200; now 150
  // + 21 + 30 = 201 is refused, although 30 alone is within the limit of 50.
  EXPECT_FALSE(allows(15, 30));
}

}  // namespace
}  // namespace game
