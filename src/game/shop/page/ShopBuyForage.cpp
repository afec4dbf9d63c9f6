/*
 * Sells the two diamond cards and pays out their daily diamonds. What sets the cards apart sits in
 * two constant Card records, picked by gift type, so the tile's code is shared. RefrshForageGift
 * works out from the saved records whether the card is held and whether today's claim is open, and
 * sets the texts, buttons and dot to match. A claim records the day, opens the reward window, and
 * then redraws the tile and the page's dot.
 */
#include "game/shop/page/ShopBuyForage.h"

#include "game/player/UserData.h"
#include "game/player/records/SharedRecords.h"
#include "game/player/rewards/RewardWindow.h"
#include "game/shell/LanguageManager.h"
#include "game/shell/windows/UIManager.h"
#include "game/shop/Products.h"
#include "game/shop/page/Shop.h"

namespace game {
namespace {

using GiftType = ShopBuyForage::GiftType;

// All that differs between the cards, apart from how long they are held, which IsHeld decides.
struct Card {
  saved::String LastClaim() const { return {"Shop", claimKey}; }
  // The last claim is kept as a day's text and compared for equality, so a claim opens again as
  // soon as GetDay changes.
  bool IsClaimedToday() const { return LastClaim().Get() == UserData::GetDay(); }

  ShopItemKey product;
  const char* reportName;
  LanguageKey pitch;
  int dailyDiamonds;
  const char* claimKey;
  OutputWay way;
};

constexpr Card kWeekCard{ShopItemKey::BuyForage1,  "钻石周卡", LanguageKey::Shop_ForageInfo1, 60, "getWeekGiftDay",
                         OutputWay::ShopWeekForage};
constexpr Card kLifetimeCard{ShopItemKey::BuyForage2,       "钻石终身卡",
                             LanguageKey::Shop_ForageInfo2, 120,
                             "getForeverGiftDay",           OutputWay::ShopForeverForage};

const Card& CardOf(GiftType type) { return type == GiftType::weekGift ? kWeekCard : kLifetimeCard; }

/// Today included. A card that has run out is put away.
int WeekCardDaysLeft() {
  if (!saved::WeekGiftBought().Get()) return 0;
  // The saved end must have three parts split by hyphens: year, month and day.
  const List<int> end = SplitInts(saved::WeekGiftEndTime().Get(), '-');
  // The end day itself no longer counts. With an end on the 10th, the 9th gives 1 and the 10th
  // gives 0. Date() drops the time of day, so the result doesn't shrink during a day.
  const int days =
      ToInt((DateTime(end[0], end[1], end[2]) - UserData::GetDateTime().Date()) / DateTime::kSecondsPerDay);
  // Merely asking for the days can therefore change the saved record. Later calls then return at
  // the first test.
  if (days <= 0) saved::WeekGiftBought().Set(false);
  return std::max(days, 0);
}

bool IsHeld(GiftType type) {
  return type == GiftType::weekGift ? WeekCardDaysLeft() > 0 : saved::ForeverGiftBought().Get();
}

std::string TextWith(LanguageKey key, int number) { return Replace(LanguageManager::GetTxt(key), "#", Str(number)); }

}  // namespace

/// Offers the lifetime card from the home page.
class PermanentDiamondWindow final : public UIWindowBase {
 public:
  void Bind(Binder& bind) override {
    UIWindowBase::Bind(bind);
    BIND_FIELDS(btnText);
    BIND_HANDLERS(OnClickBuyBtn);
  }

  void OnOpen() override { btnText->SetText(PriceTextOf(kLifetimeCard.product)); }

  void OnClickBuyBtn() {
    // Stops a second purchase of a card that is held for good.
    if (IsHeld(GiftType::foreverGift)) return UIManager::OpenTip("已购买");
    Checkout(kLifetimeCard.product, kLifetimeCard.reportName);
  }

 private:
  Ref<Text> btnText;
};

REGISTER_COMPONENT(ShopBuyForage);
REGISTER_WINDOW(PermanentDiamondWindow);

void ShopBuyForage::Bind(Binder& bind) {
  BIND_PROPERTIES(giftType);
  BIND_FIELDS(descText, leftDay, btnText, buybtn, getbtn, greybtn, red);
  BIND_HANDLERS(OnClickBuyBtn, OnClickGetBtn);
}

void ShopBuyForage::RefrshForageGift() {
  const Card& card = CardOf(giftType);
  // Three states follow, and exactly one button shows in each: buy when not held, get when a claim
  // is due, grey when today's is taken.
  const bool isHeld = IsHeld(giftType), isDue = isHeld && !card.IsClaimedToday();
  btnText->SetText(PriceTextOf(card.product));
  descText->SetText(isHeld ? TextWith(LanguageKey::Shop_ForageInfo3, card.dailyDiamonds)
                           : LanguageManager::GetTxt(card.pitch));
  const bool runsOut = isHeld && giftType == GiftType::weekGift;
  leftDay->SetText(runsOut ? TextWith(LanguageKey::Shop_LeftDay, WeekCardDaysLeft()) : "");
  buybtn->SetActive(!isHeld);
  getbtn->SetActive(isDue);
  red->SetActive(isDue);
  greybtn->SetActive(isHeld && !isDue);
}

void ShopBuyForage::OnClickBuyBtn() { Checkout(CardOf(giftType).product, CardOf(giftType).reportName); }

void ShopBuyForage::OnClickGetBtn() {
  // Checked again at the click, since the day may have changed or the card run out after the tile
  // was drawn.
  if (const Card& card = CardOf(giftType); IsHeld(giftType) && !card.IsClaimedToday()) {
    // The day is recorded before the reward opens, so a second click fails the test above.
    card.LastClaim().Set(UserData::GetDay());
    UIManager::OpenOrGet<RewardWindow>()->InitReward(RewardType::Item, "A1002", Str(card.dailyDiamonds), card.way);
  }
  // The tile comes first, because the page's RefreshRed reads the dot that this call sets.
  RefrshForageGift();
  if (Shop::Instance) Shop::Instance->RefreshRed();
}

}  // namespace game
