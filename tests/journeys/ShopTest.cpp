/*
 * Drives the shop by taps in the sandbox and checks what purchases, claims, draws and video
 * rewards cost and bring. Most sales go through `Buy`, which works out the expected holdings
 * beforehand, pays through the pay window and then compares both the money booked and the
 * holdings. States that would take long to reach are written straight into the saved records,
 * after which a window is usually opened anew or the scene loaded again. Taps act on what is on
 * screen, so each test must first bring up the right page or window.
 */
#include "game/player/UserData.h"
#include "game/player/records/SharedRecords.h"
#include "game/services/ServicesTest.h"
#include "game/shell/windows/UIManager.h"
#include "game/shop/Products.h"
#include "game/shop/page/BuyCoinsWindow.h"
#include "game/shop/page/ShopBuyGemWindow.h"
#include "game/shop/recharge/RechargeManager.h"
#include "game/tables/ShopTables.h"

namespace game {
namespace {

using namespace testing;
using enum ShopItemKey;

/// The shop page in the sandbox.
class ShopTest : public ServicesTest {
 protected:
  /// What the player holds, by a reward's kind and id. Equipment is left to the grants' own tests.
  using Holdings = std::map<std::string, int>;

  ShopTest() { TurnToShop(); }

  void TurnToShop() {
    Do("close-windows");
    Do("tap MainBtn.OnClickBtn 0");
    Do("wait 1");
  }

  void Tap(const std::string& control) {
    Do("tap " + control);
    Do("wait 0.4");
  }

  void Open(const std::string& window) {
    Do("close-windows");
    UIManager::OpenUIWindow(window);
    Do("wait 0.4");
  }

  // Zero is a valid argument: the clock stays put and only the scene and the shop page are loaded
  // again, which is enough after a record has been written by hand.
  void PassDays(int days) {
    Do(Str("clock +", days * DateTime::kSecondsPerDay));
    Do("wait 2");
    Do("change-scene LevelScene");
    Do("until scene LevelScene 20");
    Do("wait 3");
    TurnToShop();
  }

  // Keys join a reward's kind and id, so kind "0" and id "A1003" give "0A1003", and a hero's
  // fragments stand under "2A" and the hero's number. `Buy` looks its gains up by the same joined
  // key, so the two must stay in step.
  static Holdings Held() {
    Holdings held{{"0A1001", ToInt(UserData::GetCoin())}, {"0A1002", UserData::GetDiamond()}};
    for (const char* item : {"A1003", "A1006", "A1007", "A1010", "A1011", "A1012"}) {
      held[Str("0", item)] = UserData::GetItemNum(std::string(item));
    }
    for (const auto hero : AllHeroes()) held[Str("2A", ValueOf(hero))] = UserData::GetHeroDebris(hero);
    return held;
  }

  // This is the full gain of a first purchase: the contents plus the coin and diamond amounts of
  // the row. A repeated diamond pack brings the contents alone, which a test then passes to `Buy`
  // as `gains`.
  static RewardList AllIn(ShopItemKey product) {
    const auto row = DataShopItem::Row(product);
    RewardList rewards = ContentsOf(product);
    rewards.push_back(RewardStruct::Coins(row.Int(ShopItemType::CoinNum)));
    rewards.push_back(RewardStruct::Diamonds(row.Int(ShopItemType::GemNum)));
    return rewards;
  }

  /// Taps the control and pays; the price must be booked, and `gains` (by default the product's row) come once.
  void Buy(const std::string& control, ShopItemKey product, const std::optional<RewardList>& gains = {}) {
    SCOPED_TRACE(NameOf(product));
    Holdings expected = Held();
    for (const RewardStruct& gain : gains.value_or(AllIn(product))) {
      const auto entry = expected.find(gain.rewardType + gain.rewardId);
      // Gains of the same kind add up, and one that `Held` does not track, such as equipment, is
      // passed over. The maps are compared whole at the end, so an item granted twice or one that
      // nobody expected fails too.
      if (entry != expected.end()) entry->second += gain.GetRewardNum();
    }
    // The recharge total runs on over all purchases, so only its growth can be compared with the
    // price.
    const int spent = RechargeManager::Instance().GetTotalRecharge();
    Tap(control);
    Tap("PayWayWindow.OnClickConfirmBtn");
    Do("wait 3");
    EXPECT_EQ(RechargeManager::Instance().GetTotalRecharge() - spent,
              DataShopItem::Row(product).Int(ShopItemType::Price));
    EXPECT_EQ(Held(), expected);
  }

  // A negative result is the price paid, and 0 stands for a tap that was refused or cost no
  // diamonds.
  int DiamondsGainedBy(const std::string& control) {
    const int before = UserData::GetDiamond();
    Tap(control);
    return UserData::GetDiamond() - before;
  }
};

TEST_F(ShopTest, EveryPackIsSoldAndDoubledOnlyTheFirstTime) {
  for (int pack = 0; pack < 6; ++pack) Buy(Str("ShopGemItem.OnClickBuyBtn ", pack), ProductAfter(BuyGem1, pack));
  for (int pack = 0; pack < 3; ++pack) Buy(Str("ShopGoldItem.OnClickBuyBtn ", pack), ProductAfter(BuyGold1, pack));
  Buy("ShopGemItem.OnClickBuyBtn 0", BuyGem1, ContentsOf(BuyGem1));
  EXPECT_THAT(Texts("shopBuyGem"), Not(Contains("首充")));

  // With today's login-day count as the reset day, the reloaded page offers the reset. Taking it
  // must put the first-purchase mark back on all six packs and remove the offer itself.
  RecordManager::SaveRecord("RechargeActivity", "GemResetDay", UserData::GetTotalLoginDay());
  PassDays(0);
  Tap("ShopBuyCurrency.OnClickGemResetBtn");
  Tap("ShopGemResetWindow.OnClickOkBtn");
  EXPECT_THAT(Texts("shopBuyGem"), AllOf(Contains("首充").Times(6), Not(Contains("重置"))));

  EXPECT_EQ(DiamondsGainedBy("ShopGoldItem.OnClickBuyBtn 3"), -60);
  // One diamond short of the price of 60, so the tap must leave the balance alone.
  UserData::SetDiamond(59);
  EXPECT_EQ(DiamondsGainedBy("ShopGoldItem.OnClickBuyBtn 3"), 0);
}

TEST_F(ShopTest, TheTopBarLeadsToThePacksEvenFromTheAdTab) {
  Tap("Shop.OnClickAdShop");
  Tap("LevelSceneBtn.AddDiamond");
  Buy("ShopGemItem.OnClickBuyBtn 0", BuyGem1);
}

TEST_F(ShopTest, TheGiftShelfMovesOnWithEachPurchase) {
  Buy("ShopBuyEquip.OnClickBuyEquipGift", BuyEquip);
  Buy("ShopBuyAdVip.OnClickBuyButton", BuyAdVIP);
  // The same button sells this gift and then the next, so the purchases must keep the shelf's
  // order.
  Buy("ShopBuyGrowGift.OnClickBuyButton", BuyXinshou1);
  Buy("ShopBuyGrowGift.OnClickBuyButton", BuyGrow1);
  for (const auto pack : {BuyDayGiftzy1, BuyDayGiftzy2, BuyDayGiftzy3}) Buy("ShopBuyDayzyGift.OnClickBuyButton", pack);
  EXPECT_THAT(Texts("buyPanel"), AllOf(Not(Contains("超值礼包")), Not(Contains("装备礼包")), Contains("已购买")));

  PassDays(1);
  // A day later the shelf starts with the second pack, although all three were bought the day
  // before.
  Buy("ShopBuyDayzyGift.OnClickBuyButton", BuyDayGiftzy2);
  Open("ShopDayGiftWindow");
  Tap("ShopDayGiftWindow.OnClickBottomBtn 2");
  Do("wait 1");
  Buy("ShopDayGiftItem.OnClickBuyButton 1", BuyDayGiftzy4);
}

TEST_F(ShopTest, CardsPayDailyAndTheWeekCardRunsOut) {
  Buy("ShopBuyForage.OnClickBuyBtn 0", BuyForage1);
  EXPECT_THAT(Texts("weekGift"), Contains("剩余7天"));
  EXPECT_EQ(DiamondsGainedBy("ShopBuyForage.OnClickGetBtn"), 60);
  EXPECT_THAT(Texts("weekGift"), Contains("已领取"));
  Open("PermanentDiamondWindow");
  Buy("PermanentDiamondWindow.OnClickBuyBtn", BuyForage2);

  // Six of the card's seven days pass with the scene loaded again; the seventh runs out below
  // while the page stays open.
  PassDays(6);
  // The claim button is still up when the card runs out.
  Do("clock +86400");
  Do("wait 2");
  EXPECT_EQ(DiamondsGainedBy("ShopBuyForage.OnClickGetBtn 0"), 0);
  EXPECT_FALSE(saved::WeekGiftBought().Get());
  // The week card's claim has gone, so this tap reaches the card bought second, which pays 120.
  EXPECT_EQ(DiamondsGainedBy("ShopBuyForage.OnClickGetBtn"), 120);
}

TEST_F(ShopTest, TheSaleHoldsItsLimitUntilTheNextPeriod) {
  const List<std::string> keys = Split(Do("get Shop LimitSaleKeys").Text(), ',');
  ASSERT_EQ(keys.Count(), 4);
  EXPECT_NE(keys[1], keys[2]);
  // The third key belongs to the button numbered 2. Its row gives the limit and the price, so the
  // loop buys exactly as many as allowed and the tap after it must cost nothing.
  const auto offer = DataShopLimitSale::Row(keys[2]);
  for (int take = 0; take < offer.Int(ShopLimitSaleType::LimitCount); ++take) {
    EXPECT_EQ(DiamondsGainedBy("ShopBuySale.OnClickBuyBtn2"), -offer.Int(ShopLimitSaleType::Price));
  }
  EXPECT_EQ(DiamondsGainedBy("ShopBuySale.OnClickBuyBtn2"), 0);
  Tap("ShopBuySale.OnClickVideoBtn");
  EXPECT_EQ(Do("get Shop LimitSaleCount0").Text(), "1");

  // 64800 seconds are 18 hours, which takes the sale into its next period and the used-up count
  // back to 0.
  Do("clock +64800");
  Do("wait 2");
  EXPECT_EQ(Do("get Shop LimitSaleCount2").Text(), "0");
}

TEST_F(ShopTest, AnAdTileWaitsBetweenViewsAndStopsAtItsLimit) {
  // One view is left of the day's ten, so the first tap uses it up. The countdown then reads
  // between 2:50 and 2:59, and moving the clock by 180 seconds outlasts it. The second tap is thus
  // stopped by the limit and not by the wait, and the count must not fall below 0.
  saved::LeftGemAdCount().Set(1);
  Tap("Shop.OnClickAdShop");
  Tap("ShopAdItem.OnClickShowAd 1");
  Do("wait 3");
  EXPECT_THAT(Texts("adPanel"), AllOf(Contains("今日剩余：0/10"), Contains(StartsWith("00:02:5"))));
  Do("clock +180");
  Do("wait 2");
  Tap("ShopAdItem.OnClickShowAd 1");
  EXPECT_EQ(saved::LeftGemAdCount().Get(), 0);
}

TEST_F(ShopTest, ADrawCostsItsItemsOrElseItsDiamonds) {
  UserData::SetItemNum(UserDataKey::VioletBox, 10);
  Tap("ShopChestItem.OnClickBoxBtn 5");
  EXPECT_EQ(UserData::GetItemNum(UserDataKey::VioletBox), 0);
  EXPECT_TRUE(UIManager::GetUI("BuyEquipWindow"));
  TurnToShop();
  EXPECT_EQ(DiamondsGainedBy("ShopChestItem.OnClickOpenChest 1"), -1100);
  TurnToShop();

  // Until its next redraw a tile still offers what has just been used up.
  UserData::SetItemNum(UserDataKey::NormalCardBag, 0);
  Tap("ShopChestItem.OnClickBoxBtn 0");
  // With neither card bags nor diamonds left, both ways of drawing must come to nothing.
  UserData::SetDiamond(0);
  Tap("ShopChestItem.OnClickOpenChest 0");
  EXPECT_FALSE(UIManager::GetUI("BuyHeroWindow"));

  Tap("ShopChestItem.OnClickFreeBtn");
  EXPECT_TRUE(UIManager::GetUI("BuyEquipWindow"));
  TurnToShop();
  EXPECT_THAT(Texts("equipChestPanel"), Not(Contains("免费")));
}

TEST_F(ShopTest, TheVioletChestOpensForFourVideosADayAndThenForDiamonds) {
  UserData::SetItemNum(UserDataKey::VioletBox, 0);
  for (int video = 1; video <= 4; ++video) {
    Do("wait 2");
    Tap("ShopChest3Item.OnClickOpenChestByVideo");
    EXPECT_TRUE(UIManager::GetUI("TreasureChestWindow"));
    TurnToShop();
    // Two speed-ups shorten the wait for each next video. None follows the fourth, after which the
    // chest opens for 200 diamonds.
    for (int speedUp = 0; speedUp < 2 && video < 4; ++speedUp) {
      Do("wait 2");
      Tap("ShopChest3Item.OnClickOpenVideoAddSpeed");
    }
  }
  EXPECT_EQ(DiamondsGainedBy("ShopChest3Item.OnClickOpenChestByDiamond"), -200);
  EXPECT_TRUE(UIManager::GetUI("TreasureChestWindow"));
}

TEST_F(ShopTest, TheGuideGivesOneFreeCardBagWhenTheShopOpens) {
  // A locked shop and a fresh scene bring up the unlock window again, and closing it starts the
  // guide that leads to the free bag.
  saved::ShopUnlocked().Set(false);
  Do("change-scene LevelScene");
  Do("until control UnlockFunctionWindow.OnClickCloseBtn 20");
  Tap("UnlockFunctionWindow.OnClickCloseBtn");
  Do("wait 1");
  EXPECT_EQ(DiamondsGainedBy("shop_free_btn"), 0);
  EXPECT_TRUE(UIManager::GetUI("BuyHeroWindow"));
  TurnToShop();
  EXPECT_THAT(Texts("heroCardBagPanel"), Not(Contains("免费开启")));
}

TEST_F(ShopTest, TheShortfallWindowsCoverTheNeed) {
  // The same need of 100 is answered with the first pack and, once that is bought, with the
  // second.
  for (const ShopItemKey pack : {BuyGem1, BuyGem2}) {
    UIManager::OpenOrGet<ShopBuyGemWindow>()->InitUI(100);
    Do("wait 0.4");
    Buy("ShopBuyGemWindow.OnClickBuyBtn", pack);
  }
  // A single free refill is left, so the first round costs nothing and the second 30 diamonds.
  // Together they must bring 20000 coins, twice 2500 times 4.
  saved::LeftCoinsFreeCount().Set(1);
  const double coins = UserData::GetCoin();
  for (const auto& [button, cost] : {std::pair{"OnClickFreeBtn", 0}, {"OnClickBuyBtn", 30}}) {
    UIManager::OpenOrGet<BuyCoinsWindow>()->InitUI(2500, 4);
    Do("wait 0.4");
    EXPECT_EQ(DiamondsGainedBy(Str("BuyCoinsWindow.", button)), -cost);
  }
  EXPECT_EQ(UserData::GetCoin() - coins, 20000);
}

TEST_F(ShopTest, TheTwoFirstGiftsShareTheirThreeDays) {
  constexpr auto kZhaoYun = CharacterProfession::ZhaoYun;
  // The hero and his fragments start from nothing, so that what the claims bring can be told from
  // what the save already held.
  UserData::SetHeroUnlock(kZhaoYun, 0);
  UserData::SetHeroDebris(kZhaoYun, 0);
  Open("FirstGiftBagWindow");
  // The empty list replaces the row's gains: paying books the price but must change no holding,
  // because the gift is handed over by the claim button.
  Buy("ShopBuyFirstGift.OnClickBuyButton", BuyFirst1, RewardList{});
  Tap("ShopBuyFirstGift.OnClickGetBtn");
  EXPECT_EQ(UserData::GetSelectHero(), kZhaoYun);
  Open("FreeGiftWindow");
  Tap("FreeGiftWindow.OnClickItem 1");
  EXPECT_FALSE(saved::FreeGiftTaken(1).Get());

  PassDays(1);
  Open("FreeGiftWindow");
  Tap("FreeGiftWindow.OnClickItem 1");
  PassDays(1);
  Open("FirstGiftBagWindow");
  Tap("ShopBuyFirstGift.OnClickGetBtn");
  EXPECT_EQ(UserData::GetHeroDebris(kZhaoYun), 3);

  // Even with the purchase flag cleared by hand, the window must not show the price again two days
  // on.
  saved::Bought(BuyFirst1).Set(false);
  Open("FirstGiftBagWindow");
  EXPECT_THAT(Texts("FirstGiftBagWindow"), Not(Contains("￥6")));
}

// Until its fund is bought, a step that the player has reached reads as not available, as one still ahead does.
TEST_F(ShopTest, AnUnboughtFundOffersNoStep) {
  Open("ShopGrowGiftsWindow");
  const auto steps = std::ranges::count_if(DataShopGrowGift::Rows(),
                                           [](const auto& step) { return step.Int(ShopGrowGiftType::GiftType) == 0; });
  // Without a step already reached, the count below would prove nothing about reached steps.
  ASSERT_GE(UserData::GetLevel(), DataShopGrowGift::Row("A1").Int(ShopGrowGiftType::Level));
  EXPECT_EQ(std::ranges::count(Texts("ShopGrowGiftsWindow"), "未达成"), steps);
}

TEST_F(ShopTest, FundsPayEachStepOnce) {
  Open("ShopGrowGiftsWindow");
  Buy("ShopGrowGiftsWindow.OnClickBuyGemBtn", BuyGrowGem);
  EXPECT_EQ(DiamondsGainedBy("ShopGrowGiftsItem.OnClickGetBtn 0"), 100);
  // The record changes under the open window.
  saved::GrowGiftRewardIdList().Set("A1,A2,");
  EXPECT_EQ(DiamondsGainedBy("ShopGrowGiftsItem.OnClickGetBtn 0"), 0);
  Tap("tabs/TabSelect 1");
  Buy("ShopGrowGiftsWindow.OnClickBuyCoinBtn", BuyGrowCoin);
  Tap("tabs/TabSelect 2");
  Buy("ShopGrowGiftsWindow.OnClickBuyHeroBtn", BuyGrowHero);
  Tap("ShopGrowGiftsItem.OnClickGetBtn 0");
  EXPECT_EQ(saved::GrowGiftRewardIdList().Get(), "A1,A2,C1,");

  // The hero fund stays bought while the other two are open again, and the button for all must
  // then sell BuyGrowGift1.
  for (const auto fund : {BuyGrowGem, BuyGrowCoin}) saved::GrowFundBought(fund).Set(false);
  Open("ShopGrowGiftsWindow");
  Buy("ShopGrowGiftsWindow.OnClickBuyAllBtn", BuyGrowGift1);
}

TEST_F(ShopTest, TheStagedWindowSellsTheDaysVersionAndThenTheFreeGiftOnce) {
  for (const int day : {2, 3, 4}) {
    // Days 2, 3 and 4 give versions 0, 1 and 2, the offset from the first product of each kind.
    // The purchase flags are cleared after each round.
    const int version = day - 2;
    saved::ShopGiftRecordDay().Set(day);
    Open("ShopGiftWindow");
    for (const auto first : {BuyXinshou1, BuyGrow1})
      Buy("ShopGiftWindow.OnClickBuyButton", ProductAfter(first, version));
    for (const auto first : {BuyXinshou1, BuyGrow1}) saved::Bought(ProductAfter(first, version)).Set(false);
  }
  // The window of the last round is still open, and with both its packs sold the same button has
  // moved on to this gift.
  Buy("ShopGiftWindow.OnClickBuyButton", BuyDayGift);
  for (const auto first : {BuyXinshou1, BuyGrow1}) saved::Bought(first).Set(true);
  Open("ShopGiftWindow");
  EXPECT_THAT(Texts("ShopGiftWindow"), AllOf(Contains("已领取"), Not(Contains("0元购买"))));
}

TEST_F(ShopTest, EachDailySpecialIsHadOnce) {
  Do("show NewbieActivityWindow");
  Do("wait 0.4");
  Tap("tabs/TabSelect 1");
  Tap("ShopBuyDayGift.OnClickFreeButton");
  Do("wait 3");
  // Index 0 reaches another gift each time, as one already had gives up its button. The free gift
  // and these three make up the four used limits.
  for (const auto gift : {BuyDayGift3, BuyDayGift6, BuyDayGift12}) Buy("ShopBuyDayGift.OnClickBuyButton 0", gift);
  EXPECT_THAT(Texts("NewbieActivityWindow"), Contains("限购：1/1").Times(4));
}

TEST_F(ShopTest, TimedOffersAreSoldLatestFirst) {
  // All offers share one end, 3000 seconds ahead. A round waits 4.2 seconds, so the 24 purchases
  // take about 101 and no offer runs out on the way.
  const int end = static_cast<int>(UserData::GetTimeStamp()) + 3000;
  for (int gift = 0; gift < 21; ++gift) saved::StageGiftEndTime(gift).Set(end);
  // The window is opened anew for each purchase, and the highest gift number still unsold must
  // stand in its first row.
  for (int gift = 20; gift >= 0; --gift) {
    Open("StageGiftBagWindow");
    Buy("StageGiftItem.OnClickBuyButton 0", ProductAfter(BuyStage1, gift));
  }
  for (int gift = 1; gift <= 3; ++gift) saved::HeroGiftEndTime(gift).Set(end);
  for (const auto gift : {BuyHeroGift3, BuyHeroGift2, BuyHeroGift1}) {
    Open("HeroGiftBagWindow");
    Buy("HeroGiftItem.OnClickBuyButton 0", gift);
  }
}

TEST_F(ShopTest, APickedGiftIsTheOneGranted) {
  for (int choice = 0; choice < 3; ++choice) {
    Open("OptionalGiftBagWindow");
    Tap(Str("OptionalGiftBagWindow.OnClickItem ", choice));
    Buy("OptionalGiftBagWindow.OnClickBuyButton", ProductAfter(BuyOptionalGift1, choice));
  }
  Tap("MainBtn.OnClickBtn 2");
  Tap("MergeBtn.OnClickButton");
  Tap("ActivityMergeWindow.OnClickBottomBtn 1");
  // The first pack is the free one.
  for (int pack = 1; pack < 6; ++pack) {
    const auto row = DataShopItem::Row(ProductAfter(BuyMergeGift1, pack));
    Tap("ActivityMergeGift.OnClickBuyBtn 0");
    Tap("MergeOptionalWindow.OnClickItem 1");
    // The gains are spelled out because the fragments depend on the pick: item 1 must bring this
    // hero's, in the row's extra amount, beside the diamonds.
    Buy("MergeOptionalWindow.OnClickBuyBtn", ProductAfter(BuyMergeGift1, pack),
        RewardList{RewardStruct::Diamonds(row.Int(ShopItemType::GemNum)),
                   RewardStruct::Fragments(ValueOf(CharacterProfession::ZhuGeLiang), row.Int(ShopItemType::ExtraNum))});
  }
}

}  // namespace
}  // namespace game
