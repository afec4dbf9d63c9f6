// The bridge's purchase flow, from the checkout to the grant.

#include "game/activities/tasks/DayTaskManager.h"
#include "game/activities/tasks/NewbieActivityManager.h"
#include "game/lobby/LevelSceneFX.h"
#include "game/player/UserData.h"
#include "game/player/records/SharedRecords.h"
#include "game/player/rewards/RewardManager.h"
#include "game/services/Outside.h"
#include "game/services/Sdks.h"
#include "game/services/account/SettingWindow.h"
#include "game/services/analytics/SensorsManager.h"
#include "game/services/host/AndroidManager.h"
#include "game/services/server/ServerData.h"
#include "game/shell/Log.h"
#include "game/shell/windows/ChooseWindow.h"
#include "game/shell/windows/UIManager.h"
#include "game/shop/checkout/PayWayWindow.h"
#include "game/shop/recharge/RechargeManager.h"

namespace game {
namespace {

constexpr float kReminderSeconds = 2;

/// Holds the pending order, and a key for each order that has been granted.
constexpr const char* kPurchases = "purchase";
// Holds one order at a time, as the text that Order::Text builds; empty means that none is
// pending.
const Saved<std::string> kPendingOrder{kPurchases, "curTradeNo"};
const Saved<bool> kWasReminded{"UserName", "isShowBangDing"};

// One purchase as it is stored. Text and Pending must agree on the format, channel, trade number
// and product with '|' between, as in "ALIPAY|T100|BuyGem2". The same text is also the key that
// marks an order as granted, so changing the format would make granted orders look new.
struct Order {
  static std::optional<Order> Pending() {
    const std::string text = kPendingOrder.Get();
    if (text.empty()) return std::nullopt;
    const auto fields = Split(text, '|');
    const auto channel = TryParseEnum<PayChannel>(fields[0]);
    // Exactly three fields are accepted, so a '|' inside the trade number or product would make
    // the order unreadable. Such a text is logged and counts as no order.
    if (channel && fields.Count() == 3) return Order{*channel, fields[1], fields[2]};
    Log::Error("支付查询失败：" + text);
    return std::nullopt;
  }

  std::string Text() const { return Str(channel, "|", tradeNo, "|", productId); }

  /// A newer order may have taken this one's place, and then stays.
  void StopPending() const {
    // SetTradeOrder asks about order A and then stores B. When the answer for A arrives, the texts
    // differ and B stays pending.
    if (kPendingOrder.Get() == Text()) kPendingOrder.Reset();
  }

  PayChannel channel;
  std::string tradeNo;
  std::string productId;
};

/// How the products from `first` to `last` are granted; `number` counts them from 1.
struct Family {
  ShopItemKey first;
  ShopItemKey last;
  void (*grant)(ShopItemKey product, int number);
};

using Key = ShopItemKey;
using Rewards = RewardManager;

// Ranges follow the order of the enum's values, so a key inserted inside a range joins that family
// and shifts the numbers after it. Ranges must not overlap, because Grant doesn't stop at the
// first match and would grant twice.
constexpr Family kFamilies[] = {
    {Key::BuyGem1, Key::BuyGem6, [](Key, int number) { Rewards::BuyDiamond(number); }},
    {Key::BuyGrow1, Key::BuyGrow6, [](Key key, int) { Rewards::BuyGrowGift(key); }},
    {Key::BuyForage1, Key::BuyForage2, [](Key, int number) { Rewards::BuyForageGift(number); }},
    {Key::BuyGold1, Key::BuyGold3, [](Key, int number) { Rewards::BuyCoins(number); }},
    {Key::BuyFirst1, Key::BuyFirst3, [](Key key, int) { Rewards::AddFirstGiftBag(key); }},
    {Key::BuyXinshou1, Key::BuyXinshou3, [](Key key, int) { Rewards::AddXinShouGift(key); }},
    {Key::BuyZhuHouLing, Key::BuyZhuHouLing, [](Key, int) { Rewards::BuyZhlSuccess(); }},
    {Key::BuyBaiWuZhanLing, Key::BuyBaiWuZhanLing, [](Key, int) { Rewards::BuyBwzlSuccess(); }},
    {Key::BuyStage1, Key::BuyStage21, [](Key, int number) { Rewards::BuyStageGift(number); }},
    {Key::BuyAdVIP, Key::BuyAdVIP, [](Key key, int) { Rewards::BuyAdVip(key); }},
    {Key::BuyEquip, Key::BuyEquip, [](Key, int) { Rewards::BuyEquipGiftBag(); }},
    {Key::BuyGrowGem, Key::BuyGrowGift3, [](Key key, int) { Rewards::BuyGrowGiftsSuccess(key); }},
    {Key::BuyDayGift, Key::BuyDayGift12, [](Key key, int) { Rewards::AddDayGift(key); }},
    {Key::BuyDayGiftzy1, Key::BuyDayGiftzy4, [](Key key, int) { Rewards::AddDayGiftzy(key); }},
    {Key::Buy7DayGift, Key::Buy7DayGift, [](Key key, int) { Rewards::Buy7DayGift(key); }},
    {Key::BuyHeroGift1, Key::BuyHeroGift3, [](Key, int number) { Rewards::BuyHeroGift(number); }},
    {Key::BuyOptionalGift1, Key::BuyOptionalGift3, [](Key, int number) { Rewards::BuyOptionalGift(number); }},
    {Key::BuyGodLB1, Key::BuyGodZGLevel6, [](Key key, int) { Rewards::BuyGodHero(key); }},
    {Key::BuyMergeGift1, Key::BuyMergeGift6, [](Key key, int) { Rewards::BuyMergeGift(key); }},
};

void Grant(ShopItemKey product) {
  for (const auto& [first, last, grant] : kFamilies) {
    // The number is the distance from the family's first key plus 1: the first key gives 1, and a
    // key two values later gives 3. A product outside all the ranges is granted nothing.
    if (first <= product && product <= last) grant(product, ValueOf(product) - ValueOf(first) + 1);
  }
}

void CountPurchase(ShopItemKey product) {
  AttributionSdk::SetEvent("event_11");
  // Must be asked before AccumulativeMonetary adds this purchase; afterwards the total would no
  // longer be that of the earlier purchases, and the first one couldn't be told apart.
  if (RechargeManager::Instance().GetTotalRecharge() == 0) AttributionSdk::SetEvent("event_12");
  RechargeManager::Instance().AccumulativeMonetary(product);
  DayTaskManager::Instance().AddTaskProgress(DayTaskKey::A12, 1);
  NewbieActivityManager::Instance().AddTaskProgress(NewbieTaskKey::T11, 1);
  UserData::SetAITeamDifficulty("recharge");
  saved::AdvancedCard().Set(true);
  saved::AdvancedBox().Set(true);
}

}  // namespace

void AndroidManager::Pay(ShopItemKey product) {
  // Remembered for the later steps: a failed payment is reported under it, and SetTradeOrder falls
  // back on it.
  adType = product;
  SensorsManager::Instance().PayClick(product);
  UIManager::OpenOrGet<PayWayWindow>()->PayWay(product);
}

void AndroidManager::SetTradeOrder(const std::string& tradeNo, PayChannel channel, const std::string& productId) {
  // The order that this one replaces may have been paid.
  CheckPay();
  // Only after CheckPay, which reads the pending order and would otherwise ask about the new one.
  kPendingOrder.Set(Order{channel, tradeNo, productId}.Text());
  SensorsManager::Instance().PayCall(TryParseEnum<ShopItemKey>(productId).value_or(adType), tradeNo, channel,
                                     "加载成功");
}

void AndroidManager::CheckPay() {
  const auto order = Order::Pending();
  if (order && Outside::HasHost())
    ServerData::Instance().RequestCheckOrder(order->tradeNo, order->channel, order->productId);
}

// Reports the failure and leaves the order pending, so a later CheckPay can still ask the server
// about it. Without a pending order there is no trade number to report, and nothing is sent.
void AndroidManager::OnPayFailed(const std::string& code, PayChannel channel, const std::string& transactionId) {
  const auto order = Order::Pending();
  if (!order) return;
  Logger::Info("---购买失败 ");
  SensorsManager::Instance().PayResult(adType, false, code, order->tradeNo, transactionId, channel);
}

// The one place where a paid order turns into goods. The answer may come late, more than once, or
// for an order other than the newest, so it is judged by its own arguments and not by the pending
// order or adType.
void AndroidManager::OnOrderQuerySuccess(bool isPaid, PayChannel channel, const std::string& tradeNo,
                                         const std::string& productId) {
  const Order order{channel, tradeNo, productId};
  // Each order has its own key, so a repeated answer finds the mark, clears the pending order and
  // grants nothing more.
  const Saved<std::string> granted{kPurchases, order.Text()};
  if (!isPaid || !granted.Get().empty()) return order.StopPending();
  const auto product = TryParseEnum<ShopItemKey>(productId);
  // An unknown product is logged and the order stays pending, neither marked nor granted.
  if (!product || !MembersOf<ShopItemKey>().Contains(*product)) return Log::Error("支付查询失败：" + order.Text());

  // PayCallBack grants whatever adType holds, so the paid product takes its place for the time of
  // the grant. If the player is at BuyGem1 when BuyGold2 is paid, adType goes to BuyGold2, then
  // None, and then back to BuyGem1.
  const ShopItemKey chosen = std::exchange(adType, *product);
  // Marked before the goods are handed out, so that no second answer for this order can pass the
  // test above.
  granted.Set(NameOf(*product));
  order.StopPending();
  Settle(channel, tradeNo, *product);
  // The player may be at the checkout with another product by now.
  if (chosen != *product) adType = chosen;
}

// Reports the payment with the price from the shop table, then grants. The product must already be
// in adType, since PayCallBack takes no argument.
void AndroidManager::Settle(PayChannel channel, const std::string& tradeNo, ShopItemKey product) {
  const bool isAlipay = channel == PayChannel::ALIPAY;
  const float price = DataShopItem::Row(product).Float(ShopItemType::Price);
  UserData::SetPurchaseTime(price);
  SensorsManager::Instance().PayResult(product, true, isAlipay ? kAlipayPaid : kWeChatPaid, tradeNo, "", channel);
  AttributionSdk::SetPayment(tradeNo, isAlipay ? "alipay" : "weixinpay", "CNY", price);
  PayCallBack();
}

void AndroidManager::PayCallBack() {
  // Copied first, because adType is cleared below while the product is still needed by both steps.
  const ShopItemKey product = adType;
  Grant(product);
  // The order is saved as granted with this frame, so what it has bought must be too.
  if (LevelSceneFX::Instance) LevelSceneFX::Instance->CreditUnlanded();
  CountPurchase(product);
  adType = ShopItemKey::None;
  // The reminder to bind an account waits 2 seconds after the grant.
  Timers::After(kReminderSeconds, Weak([this] { ShowBangDingTips(); }));
}

void AndroidManager::ShowBangDingTips() {
  // Shown at most once, and only to guests; a player who logs in with WeChat first never sees it.
  if (kWasReminded.Get() || IsWeChatAccount()) return;
  const auto close = [] { UIManager::CloseUIWindow<ChooseWindow>(); };
  // Takes its own copy of close, because the buttons run it after this method has returned.
  const auto goToSettings = [close] {
    close();
    UIManager::OpenUIWindow<SettingWindow>();
  };
  const auto dialog = UIManager::OpenOrGet<ChooseWindow>();
  dialog->SetViewText("当前账号并未绑定微信，如不绑定可能造成数据丢失，是否前往绑定？", "是，前往绑定", "否，继续使用",
                      "提示");
  dialog->SetButtonCallBack(goToSettings, close);
  // Set when the dialog opens, whatever the player answers, so refusing also ends the reminders.
  kWasReminded.Set(true);
}

bool AndroidManager::IsWeChatAccount() {
  // A missing record reads as empty text, so a new player counts as a guest.
  return RecordManager::GetStringRecord("UserName", "platform", "") == "WEIXIN";
}

}  // namespace game
