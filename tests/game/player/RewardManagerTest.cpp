/*
 * Runs purchases, advert placements and daily sign-ins against the running game and checks what
 * the player ends up owning. Expected balances gather in `goods` and expected saved texts in
 * `marks`; `CheckNowAndAfterARestart` then compares both with the live game and again after the
 * process is killed and restarted. Expectations must be recorded before the reward is granted,
 * because the first one for a kind and id takes the current balance as its base. Purchases are
 * driven by a table of product families, adverts by a list of placements, and both tests work out
 * the expected amounts from the game's own data tables.
 */
#include "game/player/rewards/RewardManager.h"

#include "game/battle/GameData.h"
#include "game/heroes/equipment/EquipData.h"
#include "game/player/UserData.h"
#include "game/player/records/SharedRecords.h"
#include "game/services/ads/ADManager.h"
#include "game/services/host/AndroidManager.h"
#include "game/shell/windows/UIManager.h"
#include "game/tables/MatchTables.h"
#include "game/tables/TaskTables.h"
#include "journeys/GameTest.h"

namespace game {
namespace {

using enum ShopItemKey;
using Rewards = RewardManager;
/// Counts by kind and id.
using Goods = std::map<std::pair<RewardType, std::string>, int>;
/// Texts by record and key, as "Shop leftAdCount".
using Marks = std::map<std::string, std::string>;

// Seconds of game time, not frames. The first is waited before balances are read, the second
// before an advert is requested.
constexpr float kTokensLand = 5, kBetweenAds = 2.1F;
constexpr int kMergeHero = 8;

// Items are looked up by their whole id. Heroes and equipment drop the first character and use the
// number behind it, so hero "A8" is read as 8.
int Owned(RewardType type, const std::string& id) {
  if (type == RewardType::Item) return UserData::GetItemNum(id);
  const int number = ParseInt(id.substr(1));
  return type == RewardType::Hero ? UserData::GetHeroDebris(ProfessionOf(number))
                                  : EquipData::Instance().GetEquipDataByKey(number, "num");
}

// The callback takes no argument, so the product has to be stored in `adType` before it runs.
void PayFor(ShopItemKey product) {
  AndroidManager::Instance().adType = product;
  AndroidManager::Instance().PayCallBack();
}

class RewardManagerTest : public GameTest {
 protected:
  RewardManagerTest() {
    Do("preset veteran");
    // This date is repeated in the texts of `kFamilies` and in placement keys such as
    // "AddBattleNum_2024-03-15"; change them together.
    Do("set UserData RefreshDay string 2024-03-15");
  }

  // `emplace` keeps an existing entry, so the owned count is the base only on the first call for a
  // key, and later calls just add. Owning 100 coins and expecting 20 and then 30 gives 150.
  // Rewards of zero are dropped and create no entry.
  void Expect(const RewardStruct& reward, int times = 1) {
    if (reward.GetRewardNum() == 0) return;
    const std::pair key(reward.GetRewardType(), reward.rewardId);
    goods.emplace(key, Owned(key.first, key.second)).first->second += reward.GetRewardNum() * times;
  }

  // The first pass compares the live state and then kills the game, so the second pass sees only
  // what had been saved by then. The wait comes first because rewards may still be on their way to
  // the balance.
  void CheckNowAndAfterARestart() {
    driver.RunSeconds(kTokensLand);
    for (const char* when : {"at once", "after a restart"}) {
      SCOPED_TRACE(when);
      for (const auto& [key, count] : goods) EXPECT_EQ(Owned(key.first, key.second), count) << key.second;
      for (const auto& [place, text] : marks) EXPECT_EQ(Do("get " + place), Json(text)) << place;
      Restart(drive::Ending::Kill);
      Do("until scene LevelScene 20");
    }
  }

  Goods goods;
  Marks marks;
};

// Selects how `ContentsOf` works out a purchase. `Nothing` means that no goods are expected,
// though the mark is still checked.
enum class Gives { Nothing, Contents, DoubleDiamonds, DoubleCoins, ChosenHero };

/// The products from `first` to `last`. In a mark, {0} is the product, {1} its number in the family and {2} one less.
struct Family {
  // Both ends are included, and the enumerators between them must be consecutive, because the test
  // steps through their numeric values.
  ShopItemKey first, last;
  Gives gives;
  const char* mark;
  const char* text = "True";
};

// For BuyStage1, {2} makes the mark end in 0, while for BuyGem3, {1} makes it end in 3. A mark
// without a placeholder is shared by its whole family and is read again after each product.
const Family kFamilies[] = {
    {BuyGem1, BuyGem6, Gives::DoubleDiamonds, "Shop DoubleGem{1}"},
    {BuyGrow1, BuyGrow6, Gives::Contents, "Shop is{0}"},
    {BuyForage1, BuyForage1, Gives::Contents, "Shop isBuyWeekGift"},
    {BuyForage2, BuyForage2, Gives::Contents, "Shop isBuyForeverGift"},
    {BuyGold1, BuyGold3, Gives::DoubleCoins, "Shop DoubleGold{1}"},
    {BuyFirst1, BuyFirst3, Gives::Nothing, "Shop is{0}"},
    {BuyXinshou1, BuyXinshou3, Gives::Contents, "Shop is{0}"},
    {BuyZhuHouLing, BuyZhuHouLing, Gives::Nothing, "ZhuhoulingData isBuy"},
    {BuyBaiWuZhanLing, BuyBaiWuZhanLing, Gives::Nothing, "Arena isBuy"},
    {BuyStage1, BuyStage21, Gives::Contents, "StageGift isBuyStageGift{2}"},
    {BuyAdVIP, BuyAdVIP, Gives::Nothing, "Shop is{0}"},
    {BuyEquip, BuyEquip, Gives::Contents, "Shop isBuyEquipGift"},
    {BuyGrowGem, BuyGrowGem, Gives::Nothing, "Gift is{0}"},
    {BuyGrowGift1, BuyGrowGift3, Gives::Nothing, "Gift isBuyGrowHero"},
    {BuyGrowCoin, BuyGrowHero, Gives::Nothing, "Gift is{0}"},
    {BuyDayGift, BuyDayGift12, Gives::Contents, "Gift {0}BuyTime", "2024-03-15"},
    {BuyDayGiftzy1, BuyDayGiftzy4, Gives::Contents, "Gift {0}BuyTime", "2024-03-15"},
    {Buy7DayGift, Buy7DayGift, Gives::Contents, "Shop is{0}"},
    {BuyHeroGift1, BuyHeroGift3, Gives::Contents, "StageGift isBuyHeroGift{1}"},
    {BuyOptionalGift1, BuyOptionalGift3, Gives::Contents, "StageGift isBuyOptionalGift"},
    {BuyGodLB1, BuyGodZGLevel6, Gives::Contents, "Shop isBuyGodLB1"},
    {BuyMergeGift1, BuyMergeGift6, Gives::ChosenHero, "Gift {0}BuyTime", "2024-03-15"},
};

// Extra type "3" yields no expected goods, whatever `gives` says. The doubled kinds return just
// the doubled currency and ignore the extras. Otherwise the extras are parsed and the row's coins
// and diamonds added, even when zero, since `Expect` skips those.
RewardList ContentsOf(ShopItemKey product, Gives gives) {
  using Column = ShopItemType;
  const auto row = DataShopItem::Row(product);
  const int coins = row.Int(Column::CoinNum), diamonds = row.Int(Column::GemNum);
  if (gives == Gives::Nothing || row[Column::ExtraType] == "3") return {};
  if (gives == Gives::DoubleDiamonds) return {RewardStruct::Diamonds(2 * diamonds)};
  if (gives == Gives::DoubleCoins) return {RewardStruct::Coins(2 * coins)};
  const std::string ids = gives == Gives::ChosenHero ? Str("A", kMergeHero) : row[Column::ExtraID];
  RewardList contents = ParseRewards(row[Column::ExtraType], ids, row[Column::ExtraNum]);
  contents.insert(contents.end(), {RewardStruct::Coins(coins), RewardStruct::Diamonds(diamonds)});
  return contents;
}

TEST_F(RewardManagerTest, EveryProductGivesItsContentsAndIsMarkedAsBought) {
  // The lobby zeroes the merge score unless that activity is open.
  RecordManager::SaveTempRecord("Player", "LastMergeTime", Str(UserData::GetTimeStamp() - 60));
  // Must match the hero that `ContentsOf` puts in place of the table's ids for `ChosenHero`,
  // giving "A8".
  saved::MergeGiftHero().Set(kMergeHero);
  // Starts with every enumerator and loses each one paid for, so a product added to the enum but
  // to no family fails the check below.
  List<ShopItemKey> unsold = MembersOf<ShopItemKey>();
  for (const Family& family : kFamilies) {
    for (int index = 0; index <= ValueOf(family.last) - ValueOf(family.first); ++index) {
      const auto product = static_cast<ShopItemKey>(ValueOf(family.first) + index);
      // Comes before the payment, so that the base balance doesn't already include the goods.
      for (const RewardStruct& reward : ContentsOf(product, family.gives)) Expect(reward);
      PayFor(product);
      const std::string place = Format(family.mark, product, index + 1, index);
      EXPECT_EQ(Do("get " + place), Json(marks[place] = family.text)) << place;
      unsold.Remove(product);
    }
  }
  EXPECT_THAT(unsold, testing::ElementsAre(None, BuyGold4, BuyGold5, BuyGold6));
  // This product was paid for in the loop, as it is not among the unsold ones, yet its own flag
  // stays unset: its family shares one mark.
  EXPECT_FALSE(saved::Bought(BuyGodGY2).Get());

  // A second purchase of the same gems gives the plain amount, not the doubled one, so the two
  // together add three times the table's number.
  Expect(RewardStruct::Diamonds(DataShopItem::Row(BuyGem3).Int(ShopItemType::GemNum)));
  PayFor(BuyGem3);
  marks.insert({{"ZhuhoulingData Score", "75"},
                {"NewbieActivity MergeScore", "60"},
                {"NewbieActivity GodLotteryOpen", Str(UserData::GetTimeStamp() + 259200)},
                {"UserData GGuanYu", DataShopItem::Row(BuyGodGYLevel6)[ShopItemType::ExtraNum]}});
  CheckNowAndAfterARestart();
}

// Seven days are added to the later of today and the current end. With 3 days left the card ends
// in 10; one that ended 20 days ago counts from today and ends in 7.
TEST_F(RewardManagerTest, AWeekCardRunsOnFromItsEndOrFromToday) {
  const auto inDays = [](int days) { return UserData::GetDateTime().AddDays(days).ToString("yyyy-M-d"); };
  saved::RefreshDay().Set("");
  Rewards::BuyForageGift(1);
  EXPECT_EQ(saved::WeekGiftEndTime().Get(), inDays(7));
  for (const auto& [daysLeft, newDaysLeft] : {std::pair{3, 10}, {-20, 7}}) {
    saved::WeekGiftEndTime().Set(inDays(daysLeft));
    Rewards::BuyForageGift(1);
    EXPECT_EQ(saved::WeekGiftEndTime().Get(), inDays(newDaysLeft));
  }
}

/// A placement, with the window that it opens and the value that it changes by `least` to `most`.
struct Placement {
  ADType type;
  std::string window;
  std::string place;
  // With one number the change must be exact, as `most` copies `least`; with two, both bounds are
  // allowed. With neither, the change must be 0.
  int least = 0, most = least;
};

TEST_F(RewardManagerTest, EveryPlacementPaysWhatItIsWorth) {
  driver.RunSeconds(kBetweenAds);
  for (const saved::Int& counter : {saved::LeftChestBoxAdCount(), saved::LeftCardBagAdCount()}) counter.Reset();
  saved::LeftLuckDrawAdCount().Reset();
  // Set before the list is built, because the ADOffline entry calls `GetOfflineMinutesCoin` while
  // the list is being filled.
  GameData::Instance().OfflineTime = 600;
  const int pay = DataConfigLevel::Row(UserData::GetLevel()).Int(ConfigLevelType::BaseCoin);
  const int now = static_cast<int>(UserData::GetTimeStamp());
  // The coin bounds use integer division: a `pay` of 101 allows 151 to 252. ADChest3 expects a
  // whole timestamp as its change, which holds only if the stored value reads as 0 beforehand.
  List<Placement> placements = {{ADType::ADChest3, "BuyEquipWindow", "Shop FreeBoxTime", now + 43200},
                                {ADType::ADChest1, "TreasureChestWindow"},
                                {ADType::ADChest2, "TreasureChestWindow"},
                                {ADType::ADDiamond, "", "UserData Diamond", 50, 99},
                                {ADType::ADDebris, "RewardWindow"},
                                {ADType::ADBuyGold, "", "UserData Coin", pay * 3 / 2, pay * 5 / 2},
                                {ADType::ADGem, "", "UserData Diamond", 20},
                                {ADType::ADChestBox, "BuyEquipWindow", "Shop leftChestBoxAdCount", -1},
                                {ADType::ADCardBag, "BuyHeroWindow", "Shop leftCardBagAdCount", -1},
                                {ADType::ADLuckDraw, "", "ActivityLuckyDraw leftLuckDrawAdCount", -1},
                                {ADType::ADLife, "", "UserData CurLife2", 10},
                                {ADType::ADOffline, "", "UserData Coin", ToInt(20 * UserData::GetOfflineMinutesCoin())},
                                {ADType::ADSigninDay, "RewardWindow", "SigninDay Day", 1},
                                {ADType::ADUnlockHero, "UpSoldierStageWindow", "UserData DW", 1},
                                {ADType::AddBattleNum, "", "BattleInfo AddBattleNum_2024-03-15", 1}};
  // Relies on the unlock types following ADUnlockSoldier1 in the same order as the follower
  // values.
  for (const CharacterProfession follower : AllFollowers()) {
    const auto type = static_cast<ADType>(ValueOf(ADType::ADUnlockSoldier1) + ValueOf(follower));
    placements.push_back({type, "UpSoldierStageWindow", Str("UserData ", follower), 1});
  }

  for (const auto& [type, window, place, least, most] : placements) {
    SCOPED_TRACE(NameOf(type));
    // An empty place, or text that is not a number, reads as 0, so a placement without a place
    // compares 0 with 0.
    const auto stored = [&, &key = place] {
      return key.empty() ? 0 : TryParseInt(Do("get " + key).Text()).value_or(0);
    };
    const int before = stored();
    EXPECT_TRUE(ADManager::Instance().ShowRewardVideoAD(type));
    driver.RunFrames(3);
    EXPECT_TRUE(window.empty() || UIManager::GetUI(window));
    driver.RunSeconds(kTokensLand);
    EXPECT_THAT(stored() - before, testing::AllOf(testing::Ge(least), testing::Le(most)));
    // Two successive placements open TreasureChestWindow; a window left open would let the second
    // pass without opening its own.
    UIManager::CloseAllUI();
  }
  // Read after the whole loop because placements share places, such as the two that pay diamonds,
  // and just the final value can match after a restart.
  for (const Placement& placement : placements) {
    if (!placement.place.empty()) marks[placement.place] = Do("get " + placement.place).Text();
  }
  marks.insert({{"Shop leftCoinAdCount", "9"}, {"Shop leftGemAdCount", "9"}, {"Life AddLifeNum_2024-03-15", "1"}});
  CheckNowAndAfterARestart();
}

TEST_F(RewardManagerTest, EveryPlacementIsCountedAndCallsBackUnlessItHasItsOwnReward) {
  using enum ADType;
  // The comparison below is sensitive to order, so these five stand in the order in which the loop
  // meets them, ahead of the types added by value.
  List<ADType> calledBack, expected{ADChest1, ADChest2, ADChest3, ADZhanHun, ADUpSoldierRandom};
  for (const ADType type : MembersOf<ADType>()) {
    if (type > AddBattleNum && type != DefenceRevive) expected.push_back(type);
    driver.RunSeconds(kBetweenAds);
    UIManager::CloseAllUI();
    ADManager::Instance().ShowRewardVideoAD(type, [&](ADType finished) { calledBack.push_back(finished); });
  }
  EXPECT_EQ(calledBack, expected);
  // The total is one below the number of types, so a new enumerator raises the expected count by
  // itself.
  EXPECT_EQ(UserData::GetShowADTotalCount(), MembersOf<ADType>().Count() - 1);
}

TEST_F(RewardManagerTest, SignInsRunThroughFourWeeksAndThenRepeatTheLast) {
  using Column = ConfigSigninType;
  for (int claim = 1; claim <= 36; ++claim) {
    // Claims 1 to 28 map to their own day. After that the last seven repeat: claim 29 is day 22,
    // claim 35 is day 28 and claim 36 is day 22 again. Odd claims are paid twice, even ones once.
    const int day = claim <= 28 ? claim : 22 + (claim - 29) % 7, times = 1 + claim % 2;
    const auto row = DataConfigSignin::Row(day);
    for (const auto& reward : ParseRewards(row[Column::RewardType], row[Column::RewardID], row[Column::RewardNum])) {
      Expect(reward, times);
    }
    // Puts the last sign-in back in the past before each claim, so that all 36 can run without
    // waiting for a new day.
    Do("set SigninDay SigninTime string 2000-01-01");
    Rewards::ADSigninDay(times);
    EXPECT_EQ(saved::SigninDays().Get(), day);
  }
  CheckNowAndAfterARestart();
}

}  // namespace
}  // namespace game
