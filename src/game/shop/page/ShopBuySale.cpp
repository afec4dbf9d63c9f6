/*
 * Runs the limited sale: draws three offers for each period, saves them, and counts how often each
 * was taken. Offer 0 is paid for with a video, and offers 1 and 2 with diamonds. InitView restores
 * the saved offers or starts a new period, and OnFrame counts down to the end and calls InitView
 * again when it is reached. Both ways of paying check the limit first and meet in GetReward, which
 * counts, grants and redraws.
 */
#include "game/battle/GameData.h"
#include "game/player/NumberHelper.h"
#include "game/player/UserData.h"
#include "game/player/records/SharedRecords.h"
#include "game/player/rewards/RewardItem.h"
#include "game/player/rewards/TableRewards.h"
#include "game/services/ads/ADManager.h"
#include "game/shell/CountDownTimerManager.h"
#include "game/shell/windows/UIManager.h"
#include "game/shop/Products.h"
#include "game/shop/page/EverySecond.h"

namespace game {
namespace {

using Column = ShopLimitSaleType;

constexpr int kOffers = 3, kVideoBuyType = 1;
constexpr int kNoon = 12, kEvening = 18, kSecondsPerHour = 3600;

saved::String SaleKeys() { return {"Shop", "LimitSaleKeys"}; }
saved::String SaleEnd() { return {"Shop", "LimitSaleRefreshTime"}; }
saved::Int TimesTaken(int offer) { return {"Shop", Str("LimitSaleCount", offer)}; }

// At 09:30 the end is noon today, at 15:00 it is 18:00 today, and at 20:00 it is noon tomorrow.
// The evening period thus runs through the night to the next noon.
DateTime EndOfPeriod(DateTime now) {
  const bool isAfternoon = now.Hour() >= kNoon && now.Hour() < kEvening;
  return now.Date()
      .AddDays(now.Hour() >= kEvening ? 1 : 0)
      .AddSeconds((isAfternoon ? kEvening : kNoon) * kSecondsPerHour);
}

// Without a saved end nothing has ended, and InitView then goes by the saved keys alone.
bool HasSaleEnded(DateTime now) {
  const std::string end = SaleEnd().Get();
  return !end.empty() && now >= DateTime::TryParse(end).value_or(DateTime());
}

List<std::string> DrawOffers() {
  List<std::string> forVideo, forDiamonds;
  for (const auto& row : DataShopLimitSale::Rows()) {
    (row.Int(Column::BuyType) == kVideoBuyType ? forVideo : forDiamonds).push_back(row.Key());
  }
  // The order matters: the video offer must come first, because the buttons address offers by
  // position.
  List<std::string> keys{Random::Pick(forVideo), Random::Pick(forDiamonds)};
  // Takes the first diamond pick out of the pool, so the second can't repeat it. The table needs
  // at least two diamond rows for this.
  forDiamonds.Remove(keys.back());
  keys.push_back(Random::Pick(forDiamonds));
  return keys;
}

}  // namespace

/// Three offers that change at noon and at six: one for a video and two for diamonds.
class ShopBuySale final : public Component {
 public:
  void Bind(Binder& bind) override {
    BIND_FIELDS(leftTime, rewardItems, limitText, btnText1, btnText2);
    BIND_HANDLERS(OnClickVideoBtn, OnClickBuyBtn1, OnClickBuyBtn2);
  }

  void OnCreated() override { InitView(); }

  void OnFrame() override {
    // The ticker isn't run until the game time is initialised, so no countdown is shown from an
    // unset clock.
    if (!GameData::Instance().initGameTime || !delayTime.Tick()) return;
    const double remaining = endtime - UserData::GetDateTime();
    leftTime->SetText(ClockTextHMS(std::max(ToInt(remaining), 0)) + "后刷新");
    if (remaining <= 0) InitView();
  }

  void InitView() {
    const DateTime now = UserData::GetDateTime();
    if (HasSaleEnded(now)) SaleKeys().Set("");
    // Set before StartPeriod can run, since that saves this value as the period's end.
    endtime = EndOfPeriod(now);
    keyList = Split(SaleKeys().Get(), ',');
    const auto isOffer = [](const std::string& key) { return DataShopLimitSale::HasRow(key); };
    // The count is tested first, as the range would otherwise run past a short list. A saved key
    // whose row has left the table also starts a new draw.
    if (keyList.Count() < kOffers || !std::ranges::all_of(keyList.begin(), keyList.begin() + kOffers, isOffer))
      StartPeriod();
    for (int offer = 0; offer < kOffers; ++offer) ShowOffer(offer);
    btnText1->SetText(Offer(1)[Column::Price]);
    btnText2->SetText(Offer(2)[Column::Price]);
  }

  void OnClickVideoBtn() {
    if (!CheckLimit(0)) return;
    // The reward waits for the video's callback. Weak ties the callback to this tile, which may be
    // gone by then.
    ADManager::Instance().ShowRewardVideoAD(ADType::ShopSale, Weak([this](ADType placement) {
                                              if (placement == ADType::ShopSale) GetReward(0);
                                            }));
  }

  void OnClickBuyBtn1() { Buy(1); }
  void OnClickBuyBtn2() { Buy(2); }

  // Checks neither limit nor price, so callers must do so first. The count goes up before
  // ShowOffer, which prints it.
  void GetReward(int index) {
    TimesTaken(index).Add(1);
    UserData::AddReward(RewardOfRow(Offer(index)), OutputWay::ShopSale);
    ShowOffer(index);
  }

 private:
  DataShopLimitSale::RowType Offer(int index) const { return DataShopLimitSale::Row(keyList[index]); }

  void StartPeriod() {
    keyList = DrawOffers();
    SaleKeys().Set(Str(keyList[0], ",", keyList[1], ",", keyList[2], ","));
    // New offers start with their counts at zero, or the last period's purchases would use up
    // their limits.
    for (int offer = 0; offer < kOffers; ++offer) TimesTaken(offer).Set(0);
    SaleEnd().Set(endtime.ToString());
  }

  void ShowOffer(int index) {
    const RewardStruct reward = RewardOfRow(Offer(index));
    rewardItems[index]->InitReward(reward);
    rewardItems[index]->SetInfoName("x" + reward.rewardNum);
    limitText[index]->SetText(Format("限购{0}/{1}次", TimesTaken(index).Get(), Offer(index)[Column::LimitCount]));
  }

  bool CheckLimit(int index) const {
    // With a limit of 3, counts of 0, 1 and 2 pass and 3 is refused.
    if (TimesTaken(index).Get() < NumberHelper::ToInteger(Offer(index)[Column::LimitCount])) return true;
    UIManager::OpenTip("购买次数不足");
    return false;
  }

  void Buy(int index) {
    const int price = Offer(index).Int(Column::Price);
    // The limit is tested before the diamonds, so a used-up offer shows its own tip and nothing is
    // charged.
    if (!CheckLimit(index) || !CheckDiamonds(price)) return;
    UserData::DelDiamond(price, ConsumeWay::ShopSale);
    GetReward(index);
  }

  Ref<Text> leftTime, btnText1, btnText2;
  List<Ref<RewardItem>> rewardItems;
  List<Ref<Text>> limitText;
  List<std::string> keyList;
  DateTime endtime;
  EverySecond delayTime;
};

REGISTER_COMPONENT(ShopBuySale);

}  // namespace game
