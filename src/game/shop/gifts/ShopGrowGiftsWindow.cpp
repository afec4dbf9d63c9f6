/*
 * Sells three funds and pays out their steps as the player's level rises. RefreshView is the
 * centre: it reads the saved purchases and claims, sorts the steps of the current fund, fills the
 * rows and updates the buttons, dots and bundle. A row that is claimed grants its rewards, records
 * its key and calls back into RefreshView. The claimed keys of the three funds share one
 * comma-separated list, so step keys must be unique across funds.
 */
#include "game/lobby/Ladder.h"
#include "game/lobby/LevelSceneManager.h"
#include "game/player/NumberHelper.h"
#include "game/player/UserData.h"
#include "game/player/records/SharedRecords.h"
#include "game/player/rewards/RewardItem.h"
#include "game/shell/widgets/ClaimRow.h"
#include "game/shell/windows/UIManager.h"
#include "game/shop/Products.h"

namespace game {
namespace {

using Column = ShopGrowGiftType;
using Step = DataShopGrowGift::RowType;

// Each number serves as the tab index, as the GiftType value in the table and as the distance from
// BuyGrowGem, so the three orders must agree.
constexpr int kGemFund = 0, kCoinFund = 1, kHeroFund = 2, kFunds = 3;
constexpr ShopItemKey kBundle = ShopItemKey::BuyGrowGift1;

ShopItemKey FundProduct(int type) { return ProductAfter(ShopItemKey::BuyGrowGem, type); }
bool GetIsBuyGift(int type) { return saved::GrowFundBought(FundProduct(type)).Get(); }

// A step stays Running until its fund is bought and the level is reached. After that, its key in
// the saved list tells claimed from claimable.
ClaimState GetItemState(const Step& step) {
  if (!GetIsBuyGift(step.Int(Column::GiftType)) || UserData::GetLevel() < step.Int(Column::Level)) {
    return ClaimState::Running;
  }
  return ClaimStateOf(true, Split(saved::GrowGiftRewardIdList().Get(), ',').Contains(step.Key()));
}

// Rebuilds the list without empty parts and ends it with a comma: "" plus key 7 becomes "7,", and
// adding 8 gives "7,8,". Duplicates are not filtered, so the caller must first check that the step
// is unclaimed.
void SaveGetRewardKey(const std::string& key) {
  std::string claimed;
  for (const std::string& each : Split(saved::GrowGiftRewardIdList().Get() + "," + key, ',')) {
    if (!each.empty()) claimed += each + ",";
  }
  saved::GrowGiftRewardIdList().Set(claimed);
}

/// The steps of a fund, the claimable ones first.
List<Step> StepsOf(int type) {
  List<Step> steps;
  for (const Step& step : DataShopGrowGift::Rows()) {
    if (step.Int(Column::GiftType) == type) steps.push_back(step);
  }
  // Sorts by the order of the ClaimState values. Being stable, it keeps table order among steps of
  // the same state, and RefreshDots relies on the claimable ones coming first.
  std::ranges::stable_sort(steps, {}, GetItemState);
  return steps;
}

RewardList RewardsOf(const Step& step) {
  return ParseRewards(step[Column::RewardType], step[Column::RewardID], step[Column::RewardNum]);
}

}  // namespace

/// One step of a fund.
class ShopGrowGiftsItem final : public ClaimRow {
 public:
  void Bind(Binder& bind) override {
    ClaimRow::Bind(bind);
    BIND_FIELDS(rewardParent);
  }

  void InitItem(const Step& step, Action onClaimed) {
    m_key = step.Key();
    redraw = std::move(onClaimed);
    SetState(GetItemState(step));
    titleText->SetText(Ladder::LockText(step.Int(Column::Level)));
    const RewardList rewards = RewardsOf(step);
    const auto cells = rewardParent->Show(rewards);
    // The cells run parallel to the rewards, and their labels are replaced with shortened amounts.
    for (int index = 0; index < cells.Count(); ++index) {
      cells[index]->SetInfoName(" x" + NumberHelper::ToStringScientific(ParseFloat(rewards[index].rewardNum)));
    }
  }

  void OnClickGetBtn() override {
    // The state is worked out again at the click, so a row that is no longer claimable grants
    // nothing and is only redrawn.
    if (const Step step = DataShopGrowGift::Row(m_key); GetItemState(step) == ClaimState::Claimable) {
      for (const RewardStruct& reward : RewardsOf(step)) UserData::AddReward(reward, OutputWay::GrowGifts);
      SaveGetRewardKey(m_key);
    }
    // A copy, as the redraw gives this row another step.
    const Action redrawList = redraw;
    redrawList();
  }

 private:
  Ref<RewardRow> rewardParent;
  std::string m_key;
  Action redraw;
};

/// The diamond, coin and hero funds: each is bought once, and pays out as the player's level rises.
class ShopGrowGiftsWindow final : public UIWindowBase {
 public:
  void Bind(Binder& bind) override {
    UIWindowBase::Bind(bind);
    BIND_FIELDS(scrollParent, itemObj, banners, buyBtns, btnTexts, buyAllBtn, priceText, red);
    BIND_HANDLERS(OnSelectTab, OnClickBuyGemBtn, OnClickBuyCoinBtn, OnClickBuyHeroBtn, OnClickBuyAllBtn,
                  OnClickCloseBtn);
  }

  // Opens on the tab that was last selected, at first the gem fund.
  void OnOpen() override { OnSelectTab(curType); }

  // Scrolls to the top when a tab is chosen. A claim goes straight to RefreshView, which does not
  // ask for that scroll.
  void OnSelectTab(int type) {
    RefreshView(type);
    ScrollToTop(scrollParent);
  }

  void RefreshView(int type) {
    curType = type;
    ShowOnly(banners, type);
    buyBtns[type]->SetActive(!GetIsBuyGift(type));
    btnTexts[type]->SetText(PriceTextOf(FundProduct(type)));
    const List<Step> steps = StepsOf(type);
    FillCells<ShopGrowGiftsItem>(scrollParent, itemObj, steps.Count(), [&](ShopGrowGiftsItem& row, int index) {
      // Reads curType when the claim happens, and is weak in case the window is gone by then.
      row.InitItem(steps[index], Weak([this] { RefreshView(curType); }));
    });
    RefreshDots();
    SetDiscountPrice();
  }

  void OnClickBuyGemBtn() { Checkout(FundProduct(kGemFund)); }
  void OnClickBuyCoinBtn() { Checkout(FundProduct(kCoinFund)); }
  void OnClickBuyHeroBtn() { Checkout(FundProduct(kHeroFund)); }
  void OnClickBuyAllBtn() { Checkout(kBundle); }

  void OnClickCloseBtn() {
    OnClickClose();
    LevelSceneManager::Instance().RefreshFuncBtn(FuncEnum::GrowGift, false);
  }

 private:
  // The hero fund never lights its dot.
  void RefreshDots() {
    for (int type = 0; type < kFunds; ++type) {
      // The first step is enough to look at, because claimable steps sort to the front. The gem
      // and coin funds therefore need at least one row each; for the hero fund the test stops
      // before reading a step.
      red[type]->SetActive(type != kHeroFund && GetItemState(StepsOf(type)[0]) == ClaimState::Claimable);
    }
  }

  void SetDiscountPrice() {
    // The bundle disappears once either the gem or the coin fund is owned; owning the hero fund
    // makes no difference.
    buyAllBtn->SetActive(!GetIsBuyGift(kGemFund) && !GetIsBuyGift(kCoinFund));
    priceText->SetText(PriceTextOf(kBundle));
  }

  Ref<Node> scrollParent, buyAllBtn;
  Prefab itemObj;
  List<Ref<Node>> banners, buyBtns, red;
  List<Ref<Text>> btnTexts;
  Ref<Text> priceText;
  int curType = kGemFund;
};

REGISTER_COMPONENT(ShopGrowGiftsItem);
REGISTER_WINDOW(ShopGrowGiftsWindow);

}  // namespace game
