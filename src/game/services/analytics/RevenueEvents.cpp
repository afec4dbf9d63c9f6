// The analytics events of rewarded ads and payments.

#include "game/player/records/SharedRecords.h"
#include "game/services/ads/ADType.h"
#include "game/services/analytics/SensorsManager.h"
#include "game/services/host/PayChannel.h"

namespace game {
namespace {

/// The host gives the earnings of a thousand views, in hundredths of a yuan.
constexpr double kFenPerYuan = 100;
constexpr double kViewsPerPrice = 1000;

struct Position {
  const char* type;
  const char* name;
};

// What the reports call each placement. Several placements may share a pair, as the five follower
// breaks do, and are then indistinguishable in the events.
const std::map<ADType, Position> kPositions{
    {ADType::ADChest3, {"商城-装备宝箱", "免费紫耀石宝箱"}},
    {ADType::ADBuyGold, {"商城-免费", "免费金币"}},
    {ADType::ADGem, {"商城-免费", "免费钻石"}},
    {ADType::ADChestBox, {"商城-免费", "免费装备"}},
    {ADType::ADCardBag, {"商城-武将卡包", "免费高级卡包"}},
    {ADType::ADLuckDraw, {"幸运大转盘", "免费转盘"}},
    {ADType::ADZhanHun, {"战魂", "战魂"}},
    {ADType::ADDoubleReward, {"战魂", "战魂双倍"}},
    {ADType::ADUnlockSoldier1, {"小兵突破", "小兵突破"}},
    {ADType::ADUnlockSoldier2, {"小兵突破", "小兵突破"}},
    {ADType::ADUnlockSoldier3, {"小兵突破", "小兵突破"}},
    {ADType::ADUnlockSoldier4, {"小兵突破", "小兵突破"}},
    {ADType::ADUnlockSoldier5, {"小兵突破", "小兵突破"}},
    {ADType::ADUpSoldierRandom, {"小兵升级", "随机广告"}},
    {ADType::ADUnlockHero, {"武将突破", "武将突破"}},
    {ADType::ADWin, {"双倍奖励", "结算4倍奖励"}},
    {ADType::ADLife, {"免费体力", "免费体力"}},
    {ADType::ADOffline, {"双倍奖励", "离线双倍奖励"}},
    {ADType::UnLockStage, {"双倍奖励", "升段双倍奖励"}},
    {ADType::ADSigninDay, {"双倍奖励", "签到双倍奖励"}},
    {ADType::RandomTeam, {"大哥PK", "刷新挑战"}},
    {ADType::AddBattleNum, {"演武场", "增加5次挑战次数"}},
    {ADType::FreeCoin, {"金币不足", "金币不足"}},
    {ADType::DayTask, {"每日任务", "每日任务"}},
    {ADType::DefenceBuff, {"幸运宝箱", "Buff"}},
    {ADType::DefenceRevive, {"幸运宝箱", "复活"}},
};

// One flag for each product, true until PayResult clears it.
saved::Flag IsFirstBuy(ShopItemKey product) { return {"ShopFirstBuy", product, true}; }
const char* NameForReports(PayChannel channel) { return channel == PayChannel::ALIPAY ? "支付宝" : "微信"; }

/// Adds what the product is, what it costs and what it holds.
Json WithProduct(Json event, ShopItemKey product, const char* priceKey, PayChannel channel) {
  using enum ShopItemKey;
  // The quantity starts at 1 with no extra name, and the gem and gold packs below overwrite both
  // with the figures of their row.
  const auto row = DataShopItem::Row(product);
  event.Set("prod_position", row[ShopItemType::Name]).Set("prod_type", row[ShopItemType::Type]);
  event.Set(priceKey, row.Float(ShopItemType::Price)).Set("currency", "人民币");
  event.Set("pay_channel", IsIos() ? "苹果" : NameForReports(channel)).Set("prod_num", 1).Set("extra_prod_name", "");
  const auto describePack = [&](ShopItemType amount, const char* coinType) {
    event.Set("prod_num", row.Int(amount)).Set("extra_prod_name", row[ShopItemType::ExtraNum] + coinType);
  };
  // These range tests need the enum to keep BuyGem1 to BuyGem6, and BuyGold1 to BuyGold3, in
  // unbroken order with no other product among them.
  if (BuyGem1 <= product && product <= BuyGem6) describePack(ShopItemType::GemNum, SensorsManager::kDiamonds);
  if (BuyGold1 <= product && product <= BuyGold3) describePack(ShopItemType::CoinNum, SensorsManager::kGold);
  return event.Set("is_first_time", IsFirstBuy(product).Get());
}

}  // namespace

// A placement that is not in the table sends nothing and leaves the data of the previous ad in
// place.
void SensorsManager::ShowADButtonClick(ADType placement) {
  if (kPositions.contains(placement)) AdButtonClick(kPositions.at(placement).type, kPositions.at(placement).name);
}

void SensorsManager::AdButtonClick(const std::string& positionType, const std::string& position) {
  // Starts the record of one ad. Replacing the whole object drops the previous ad's click and
  // result; the show, click and end steps then add to it.
  adData = Json::Object({{"ad_position_type", positionType}, {"ad_position", position}});
  Track("ad_button_click", adData);
}

// A price of 2500 is reported as 25 yuan for a thousand views and as earnings of 0.025 yuan for
// this one. A price of zero or below is passed on unchanged, with earnings of 0.
void SensorsManager::AdButtonShow(const std::string& adPlatform, const std::string& codeId, double ecpm) {
  adData.Set("ad_platform", adPlatform).Set("code_id", codeId).Set("ecpm", ecpm > 0 ? ecpm / kFenPerYuan : ecpm);
  Track("ad_show", adData.Set("earnings", ecpm > 0 ? ecpm / (kFenPerYuan * kViewsPerPrice) : 0.0));
}

// Sends nothing itself; the mark goes out with the event of AdShowEnd.
void SensorsManager::AdShowClick() { adData.Set("ad_click", true); }

void SensorsManager::AdShowFail() {
  Json event = Json::Object({{"ad_type", "激励视频"}, {"ad_result", "fail"}});
  // Only the position is copied, so nothing else gathered in `adData` slips into the failure.
  // Without an earlier button click both keys are sent empty.
  for (const char* key : {"ad_position_type", "ad_position"}) event.Set(key, adData.Has(key) ? adData[key] : "");
  Track("ad_fail", event);
}

void SensorsManager::AdShowEnd(const std::string& result, const std::string& adPlatform) {
  adData.Set("ad_platform", adPlatform).Set("ad_result", result);
  // No click was marked since the button was pressed, so the key is filled in and every end event
  // has it.
  if (!adData.Has("ad_click")) adData.Set("ad_click", false);
  Track("ad_show_end", adData);
}

void SensorsManager::PayClick(ShopItemKey product) {
  Track("pay_click", WithProduct({}, product, "price", PayChannel::WEIXIN));
}

void SensorsManager::PayCall(ShopItemKey product, const std::string& tradeId, PayChannel channel,
                             const std::string& reason) {
  Track("pay_call", Json::Object({{"prod_position", DataShopItem::Row(product)[ShopItemType::Name]},
                                  {"prod_id", NameOf(product)},
                                  {"trade_id", tradeId},
                                  {"pay_channel", NameForReports(channel)},
                                  {"reason", reason}}));
}

void SensorsManager::PayResult(ShopItemKey product, bool success, const std::string& code, const std::string& tradeId,
                               const std::string& transactionId, PayChannel channel) {
  // None stands for no product, so it must leave before the shop table is asked for its row.
  if (product == ShopItemKey::None) return;
  const Json order = Json::Object({{"trade_id", tradeId}, {"transaction_id", transactionId}});
  Json event = WithProduct(order, product, "currency_amount", channel);
  // Must follow WithProduct, which reads this flag for `is_first_time`; the other way round, a
  // first purchase would be reported as a repeated one.
  IsFirstBuy(product).Set(false);
  // A code that is not a number is reported as 0.
  Track("pay_result", event.Set("is_success", success).Set("state_code", TryParseInt(code).value_or(0)));
}

}  // namespace game
