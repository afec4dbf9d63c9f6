/*
 * Checks the economy tables against each other: rewards must be obtainable, prices and levels must
 * agree wherever they are stored twice, and targets must be within reach. Two tests play a table
 * through in row order, adding up points or life as a player would. The others compare columns,
 * texts and sprite paths with what the rest of the game expects. Reward cells go through
 * `ExpectRewards`, which pairs up the parallel lists and passes each entry to `ExpectReward`.
 */
#include <map>
#include <set>

#include "game/tables/ActivityTables.h"
#include "game/tables/DrawTables.h"
#include "game/tables/EquipmentTables.h"
#include "game/tables/HeroTables.h"
#include "game/tables/LanguageTable.h"
#include "game/tables/MatchTables.h"
#include "game/tables/PlayerTables.h"
#include "game/tables/ShopTables.h"
#include "game/tables/TableChecks.h"
#include "game/tables/TaskTables.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using namespace testing;
using testing::Contains;

class EconomyTables : public EngineTest {};

int UnlockLevel(MenuKey function) { return DataMenu::Row(function).Int(MenuType::UnLockLevel); }
// The ladder has one row for each level, so adding rows to it raises the upper limit of all checks
// that use this.
auto IsPlayerLevel() { return AllOf(Ge(1), Le(DataConfigLevelG::RowCount())); }

/// The three cells hold one reward, or parallel lists of them.
template <class Column>
void ExpectRewards(const TableRow<Column>& row, Column keys, Column kinds, Column counts) {
  // One helper serves many tables, so the trace carries the column's enum and the row's key into
  // each failure.
  SCOPED_TRACE(Str(Split(EnumDeclaration(keys), ':')[0], " ", row.Key()));
  const auto listed = row.Items(keys);
  // These assertions keep the indexes in the loop within range. A mismatch leaves this helper
  // alone, and the caller goes on with its next row.
  ASSERT_EQ(row.Ints(kinds).size(), listed.size());
  ASSERT_EQ(row.Ints(counts).size(), listed.size());
  for (int i = 0; i < listed.Count(); ++i) ExpectReward(listed[i], row.Ints(kinds)[i], row.Ints(counts)[i]);
}

// The default for `kinds` is looked up only when a call omits it, so an enum without a
// `RewardType` column can still be used by naming another one.
template <class Table, class Column>
void ExpectRewardsInEveryRow(Column keys, Column counts, Column kinds = Column::RewardType) {
  for (const auto& row : Table::Rows()) ExpectRewards(row, keys, kinds, counts);
}

List<DataShopItem::RowType> Products(ShopItemKey first, ShopItemKey last) {
  const auto rows = DataShopItem::Rows();
  // The keys serve as positions counted from 0, so `ShopItemKey` must list the products in the
  // order of the rows. Both ends belong to the range: without the `+ 1`, `BuyEquip` to `BuyEquip`
  // would be empty.
  return {rows.begin() + ValueOf(first), rows.begin() + ValueOf(last) + 1};
}

TEST_F(EconomyTables, EveryRewardIsSomethingThePlayerCanOwn) {
  ExpectRewardsInEveryRow<DataShopLimitSale>(ShopLimitSaleType::RewardID, ShopLimitSaleType::RewardNum);
  ExpectRewardsInEveryRow<DataShopGrowGift>(ShopGrowGiftType::RewardID, ShopGrowGiftType::RewardNum);
  ExpectRewardsInEveryRow<DataActivityLuckyDraw>(ActivityLuckyDrawType::RewardId, ActivityLuckyDrawType::Num);
  ExpectRewardsInEveryRow<DataActivityKongming>(ActivityKongmingType::RewardID, ActivityKongmingType::RewardNum);
  ExpectRewardsInEveryRow<DataGodHeroLottery>(GodHeroLotteryType::RewardId, GodHeroLotteryType::RewardNum);
  ExpectRewardsInEveryRow<DataNewbieGrowth>(NewbieGrowthType::RewardID, NewbieGrowthType::RewardNum);
  ExpectRewardsInEveryRow<DataNewbieTotalScore>(NewbieTotalScoreType::RewardID, NewbieTotalScoreType::RewardNum);
  ExpectRewardsInEveryRow<DataConfigSignin>(ConfigSigninType::RewardID, ConfigSigninType::RewardNum);
  using enum ZhuHouLingType;
  ExpectRewardsInEveryRow<DataZhuHouLing>(RewardId, RewardNum);
  // The raised reward has a kind column of its own, which replaces the default.
  ExpectRewardsInEveryRow<DataZhuHouLing>(RewardUpId, RewardUpNum, RewardUpType);
  using Arena = ArenaRewardType;
  // These columns share their names with those of `ZhuHouLingType`, so a second `using enum` in
  // this scope would clash.
  ExpectRewardsInEveryRow<DataArenaReward>(Arena::RewardId, Arena::RewardNum);
  ExpectRewardsInEveryRow<DataArenaReward>(Arena::RewardUpId, Arena::RewardUpNum, Arena::RewardUpType);
}

TEST_F(EconomyTables, GiftsListAllThatTheyHold) {
  using enum ShopItemKey;
  using enum ShopItemType;
  // Each pair is the first and last product of a run, and a single product is paired with itself.
  const std::pair<ShopItemKey, ShopItemKey> families[] = {
      {BuyGrow1, BuyGrow6}, {BuyFirst1, BuyXinshou3}, {BuyEquip, BuyEquip}, {BuyDayGift, BuyOptionalGift3}};
  for (const auto& [first, last] : families) {
    for (const auto& gift : Products(first, last)) {
      ExpectRewards(gift, ExtraID, ExtraType, ExtraNum);
      // What a gift holds is listed in its extra columns, so the plain gem and coin columns have
      // to stay at nothing.
      EXPECT_EQ(gift.Int(GemNum) + gift.Int(CoinNum), 0) << gift.Key();
    }
  }
  for (const auto& choice : Products(BuyOptionalGift1, BuyOptionalGift3)) {
    // Exactly two entries, one hero and one piece of equipment, in either order.
    EXPECT_THAT(choice.Ints(ExtraType), UnorderedElementsAre(kHero, kEquipment));
    // Prices are compared as text with the first gift, so all the choices must cost the same.
    EXPECT_EQ(choice[Price], DataShopItem::Row(BuyOptionalGift1)[Price]);
  }
  for (const auto& gift : Products(BuyMergeGift2, BuyMergeGift6)) {
    // A8 is put in as the key here, so only the kind and the count are taken from the gift's own
    // row.
    ExpectReward("A8", gift.Int(ExtraType), gift.Int(ExtraNum));
  }
  EXPECT_THAT(DataShopItem::Row(BuyFirst1).Items(ExtraID), Contains("A8"));
}

TEST_F(EconomyTables, ProductsArePricedAsTheirTilesExpect) {
  using enum ShopItemKey;
  using enum ShopItemType;
  List<int> free, forDiamonds, gemPacks;
  for (const auto& product : Products(BuyGem1, BuyMergeGift6)) {
    // Positions count through the whole table from 0. A product inserted before one of those
    // expected below shifts the later numbers, and the lists have to follow.
    if (product.Int(Price) <= 0) free.push_back(product.Position());
    if (product.Int(Currency) != 1) forDiamonds.push_back(product.Position());
    // The smaller of the two numbers decides, so neither may be negative.
    EXPECT_GE(std::min(product.Int(GemNum), product.Int(CoinNum)), 0);
  }
  for (const auto& pack : Products(BuyGem1, BuyGem6)) gemPacks.push_back(pack.Int(GemNum));

  EXPECT_THAT(free, ElementsAre(58, 78, 89, 100, 111, 117));
  EXPECT_THAT(forDiamonds, ElementsAre(18, 19, 20));
  EXPECT_THAT(gemPacks, RisesFromAboveZero());
  EXPECT_EQ(DataShopItem::Row(BuyZhuHouLing).Int(Price), 30);
  // Ten single draws cost more than the ten-draw.
  EXPECT_GT(10 * DataItem::Row(ItemKey::A1003).Int(ItemType::Price), 1100);
  // The comparison is strict: at a price of 55, ten single draws cost 550 and the check fails,
  // while 56 passes.
  EXPECT_GT(10 * DataItem::Row(ItemKey::A1007).Int(ItemType::Price), 550);
}

TEST_F(EconomyTables, GodPacksShowTwoRewardsAndLevelPacksStepByFifty) {
  using enum ShopItemType;
  // The first entry spells out its type so that the list's type can be deduced; the bare pairs
  // after it are converted to it.
  for (const auto& [god, hero] : {std::pair{"GY", "A15"}, {"LB", "A16"}, {"ZY", "A17"}, {"ZG", "A18"}}) {
    for (int n = 1; n <= 5; ++n) {
      // The keys are put together from the letters and the number, as in `BuyGodGY1` and, further
      // down, `BuyGodGYLevel1`.
      const auto pack = DataShopItem::Row(Str("BuyGod", god, n));
      ExpectRewards(pack, ExtraID, ExtraType, ExtraNum);
      EXPECT_EQ(pack.Items(ExtraID).Count(), 2);
    }
    for (int n = 1; n <= 6; ++n) {
      const auto pack = DataShopItem::Row(Str("BuyGod", god, "Level", n));
      // Kind 3 is none of the kinds that `IsObtainable` accepts, so the cells are compared as text
      // instead. For GY and step 3 that text is `A15 3 150`.
      EXPECT_EQ(Str(pack[ExtraID], " ", pack[ExtraType], " ", pack[ExtraNum]), Str(hero, " 3 ", 50 * n));
    }
  }
}

TEST_F(EconomyTables, OffersFillTheirSlotsAndLeaveTheFirstLevelsToTheGuides) {
  const auto buyTypes = ColumnOf<DataShopLimitSale>(ShopLimitSaleType::BuyType);
  // At least one offer must be of type 1 and at least two of other types, in any order.
  EXPECT_THAT(buyTypes, AllOf(Contains(1), Contains(Ne(1)).Times(Ge(2))));
  EXPECT_THAT(ColumnOf<DataShopLimitSale>(ShopLimitSaleType::LimitCount), Each(Gt(0)));
  for (const auto& offer : DataShopLimitSale::Rows()) {
    // The rule holds both ways: an offer of type 1 costs nothing, and an offer that costs nothing
    // is of type 1.
    EXPECT_EQ(offer.Int(ShopLimitSaleType::Price) == 0, offer.Int(ShopLimitSaleType::BuyType) == 1) << offer.Key();
  }
  for (const auto& step : DataShopGrowGift::Rows()) {
    // The key's first letter gives the type: A is 0, B is 1 and so on.
    EXPECT_EQ(step.Int(ShopGrowGiftType::GiftType), step.Key()[0] - 'A');
    EXPECT_THAT(step.Int(ShopGrowGiftType::Level), IsPlayerLevel());
  }
  EXPECT_THAT(ColumnOf<DataStageGift>(StageGiftType::Level), AllOf(RisesFromAboveZero(), Each(AllOf(Gt(7), Le(100)))));
  // Levels 8 to 100 pass. Unlike the stage gifts above, these may repeat or come in any order.
  EXPECT_THAT(ColumnOf<DataPushGift>(PushGiftType::Level), Each(AllOf(Gt(7), Le(100))));
}

TEST_F(EconomyTables, RechargeTasksCanBeMetAndPaid) {
  using enum RechargeActivityType;
  for (const auto& task : DataRechargeActivity::Rows()) {
    SCOPED_TRACE(task.Key());
    EXPECT_EQ(task.Int(ActivityType), task.Key()[0] - 'A');
    EXPECT_GT(task.Int(CoinsNum) + task.Int(GemNum), 0);
    // The text "0" means that the task gives no item, and likewise no hero in the next line.
    if (task[ItemId] != "0") ExpectReward(task[ItemId], kItem, task.Int(ItemNum));
    if (task[HeroId] != "0") ExpectReward(task[HeroId], kHero, task.Int(HeroNum));
    if (task.Int(ActivityType) != 0) continue;
    // Tasks of type 0 name one amount, which has to be the price of some product; otherwise no
    // purchase could match it.
    EXPECT_THAT(ColumnOf<DataShopItem>(ShopItemType::Price), Contains(task.Int(RechargeAmount)));
  }
  EXPECT_THAT(ColumnOf<DataArenaCharge>(ArenaChargeType::Amount), RisesFromAboveZero());
  EXPECT_THAT(ColumnOf<DataRechargeTotal>(RechargeTotalType::Amount), RisesFromAboveZero());
  for (const auto& milestone : DataRechargeTotal::Rows()) {
    EXPECT_NE(ParseEnum<TitleKey>(milestone[RechargeTotalType::TitleID]), TitleKey::A6);
  }
}

TEST_F(EconomyTables, DailyModesAndRanksCanRollAndPay) {
  using enum ActivityType;
  const auto config = DataActivityConfig::Row("A");
  for (const auto& mode : DataActivity::Rows()) {
    EXPECT_THAT(mode.Ints(Probability), AllOf(SizeIs(3), Contains(100)));
    EXPECT_THAT(mode.Ints(Coins), AllOf(SizeIs(2), RisesFromAboveZero()));
    EXPECT_THAT(mode.Ints(Equip), AllOf(SizeIs(3), ResultOf(Sum, Ge(2))));
    // The limit is 15 - 4 = 11 entries, as many as there are numbers from 5 to 15.
    EXPECT_THAT(mode.Ints(Hero), AllOf(SizeIs(Le(kLastRosterHero - 4)), ResultOf(Sum, Ge(2))));
    // The column name ends in the mode's position, starting with `ActivityUnLockLevel0`, so a new
    // mode needs a column of its own.
    EXPECT_THAT(ParseInt(config[Str("ActivityUnLockLevel", mode.Position())]), IsPlayerLevel());
  }
  EXPECT_LT(config.Int(ActivityConfigType::MatchTime1), config.Int(ActivityConfigType::MatchTime2));
  EXPECT_THAT(DataActivityTime::Row(4).Int(ActivityTimeType::Level), IsPlayerLevel());
  for (const auto& band : DataRankReward::Rows()) {
    // The pattern has to match the whole cell and accepts an empty one, so a band may leave a
    // reward out.
    for (const char* column : {"Reward1", "Reward2", "Reward3"}) EXPECT_THAT(band[column], MatchesRegex("[0-9]*"));
  }
}

TEST_F(EconomyTables, TheLastDailyBoxIsReachedWithoutPaying) {
  using enum DayTaskType;
  int points = 0;
  for (const auto& task : DataDayTask::Rows()) {
    EXPECT_THAT(task[Title], HasSubstr("{0}"));
    EXPECT_GT(task.Int(TargetNum), 0);
    EXPECT_THAT(task.Int(UnLockLevel), IsPlayerLevel());
    // A1 and A12 earn nothing here, so the remaining tasks must bring the 100 points by
    // themselves.
    if (task.Key() != "A1" && task.Key() != "A12") points += task.Int(Score);
  }
  EXPECT_GE(points, 100);
}

TEST_F(EconomyTables, NewbieTasksCoverSevenDaysAndReachTheLastMilestone) {
  for (const auto& task : DataNewbieGrowth::Rows()) {
    const auto counter = DataNewbieTask::Row(task[NewbieGrowthType::TaskId]);
    EXPECT_THAT(counter.Key(), Not(AnyOf("T11", "T18")));
    EXPECT_THAT(counter[NewbieTaskType::Title], HasSubstr("{0}"));
    EXPECT_THAT(counter.Int(NewbieTaskType::JumpId), AllOf(Ge(0), Le(4)));
    EXPECT_GT(task.Int(NewbieGrowthType::TargetNum), 0);
  }
  auto days = ColumnOf<DataNewbieGrowth>(NewbieGrowthType::Day);
  // `unique` drops only neighbouring duplicates. Days 1, 1, 2 shrink to 1, 2, but 1, 2, 1 stays as
  // it is and fails, so the rows must be grouped by day.
  days.erase(std::unique(days.begin(), days.end()), days.end());
  EXPECT_THAT(days, ElementsAre(1, 2, 3, 4, 5, 6, 7));
  // The milestones rise, so the last one decides whether the scores of all the tasks together are
  // enough.
  EXPECT_THAT(ColumnOf<DataNewbieTotalScore>(NewbieTotalScoreType::TotalScore),
              AllOf(RisesFromAboveZero(), Each(Le(Sum(ColumnOf<DataNewbieGrowth>(NewbieGrowthType::Score))))));
}

TEST_F(EconomyTables, TheMergeTitleIsReachedWithoutPaying) {
  using enum ActivityMergeType;
  constexpr int kDays = 4;
  // The score of G1 is counted once for each of the four days.
  int points = kDays * DataActivityMerge::Row(ActivityMergeKey::G1).Int(Score);
  List<int> milestones;
  for (int n = 1; n <= kDays; ++n) {
    const auto task = DataActivityMerge::Row(n);
    const auto milestone = DataActivityMerge::Row(Str("B", n));
    ExpectRewards(task, RewardID, RewardType, RewardNum);
    // The last milestone, B4, is checked for its target but not for its reward cells.
    if (n < kDays) ExpectRewards(milestone, RewardID, RewardType, RewardNum);
    EXPECT_THAT(task.Ints(TargetNum), AllOf(SizeIs(Le(8)), RisesFromAboveZero()));
    EXPECT_THAT(task[JumpId], AnyOf("0", "1", "2", "3"));
    // A task pays its score once for each target in its list: three targets at a score of 10 add
    // 30.
    points += task.Ints(TargetNum).Count() * task.Int(Score);
    milestones.push_back(milestone.Int(TargetNum));
  }
  // This has to wait until after the loop, because `points` is complete only when all four tasks
  // have been added.
  EXPECT_THAT(milestones, AllOf(RisesFromAboveZero(), Each(Le(points))));
}

TEST_F(EconomyTables, TheLadderFollowsTheStars) {
  using enum ConfigLevelGType;
  for (const auto& row : DataConfigLevelG::Rows()) {
    // The position is also the number of levels below this one, 0 for the first.
    const int below = row.Position();
    // Both formulas give 301 at 60 levels below, so the steps of 5 pass into steps of 7 without a
    // jump: 296, 301, 308.
    EXPECT_EQ(row.Int(Score), below <= 60 ? 5 * below + 1 : 301 + 7 * (below - 60));
    // Ranks span ten levels: with 9 below, the level is 10 under icon 1; with 10 below, it is 1
    // under icon 2.
    EXPECT_EQ(row.Int(RealLevel), below % 10 + 1);
    EXPECT_EQ(row.Int(LevelIcon), below / 10 + 1);
    EXPECT_GT(row.Int(GemNum), 0);
    if (row[ItemID] != "0") ExpectRewards(row, ItemID, Type, Num);
  }
  for (const auto& [first, name] : {std::pair{1, "青铜"}, {11, "白银"}, {21, "黄金"}, {31, "铂金"}}) {
    EXPECT_EQ(DataConfigLevelG::Row(first)[Rank], name);
  }
}

TEST_F(EconomyTables, FunctionsOpenWhereTheLadderAndTheGuidesSay) {
  using enum MenuKey;
  EXPECT_THAT(ColumnOf<DataMenu>(MenuType::UnLockLevel), Each(IsPlayerLevel()));
  // The ladder announces these functions by name, so moving an unlock level in the menu table
  // means moving the name to another ladder row.
  for (const MenuKey function : {Hero, Shop, Activity, Defence, BattlePk}) {
    EXPECT_EQ(DataConfigLevelG::Row(UnlockLevel(function))[ConfigLevelGType::FunName],
              DataMenu::Row(function)[MenuType::Name]);
  }
  // Defence is entered from the activity page and drops the stones for raising skills, so none of
  // these may open after it.
  for (const MenuKey function : {Hero, SkillUp, Activity}) EXPECT_LE(UnlockLevel(function), UnlockLevel(Defence));
  const auto settings = DataGameData::Row("A");
  // These levels are stored in both tables and have to be changed together.
  EXPECT_EQ(settings.Int(GameDataType::UnLockShop), UnlockLevel(Shop));
  EXPECT_EQ(settings.Int(GameDataType::UnLockActivity), UnlockLevel(Activity));
  EXPECT_EQ(settings.Int(GameDataType::PKLevel), UnlockLevel(BattlePk));
}

TEST_F(EconomyTables, WarSoulsKeepLifeFromRunningOutWithNoClock) {
  constexpr int kLifePerMatch = 5;
  int life = 60;
  int lastGain = 0;
  for (const auto& milestone : DataZhanHun::Rows()) {
    const auto& reward = milestone[ZhanHunType::RewardId];
    ExpectReward(reward, kItem, milestone.Int(ZhanHunType::RewardNum));
    const int spent = kLifePerMatch * milestone.Int(ZhanHunType::District);
    // The matches come before the reward, so life must cover them without it. From 60, a milestone
    // of three matches leaves 45 before anything is paid.
    ASSERT_GE(life, spent) << milestone.Key();
    // A1009 is the reward that counts as life. A milestone of three matches that pays 20 of it
    // gains 20 - 15 = 5.
    lastGain = (reward == "A1009" ? milestone.Int(ZhanHunType::RewardNum) : 0) - spent;
    life += lastGain;
  }
  // The last milestone must give back more life than its matches take.
  EXPECT_GT(lastGain, 0);
}

TEST_F(EconomyTables, ItemsAreCountedUnderThePlayersOwnKeys) {
  List<std::string> keys;
  for (const auto& item : DataItem::Rows()) keys.push_back(item[ItemType::UserKey]);
  // The order of the rows is fixed here, and `_` accepts any key in its place.
  EXPECT_THAT(keys, ElementsAre("Coin", "Diamond", "VioletBox", "NormalCardBag", _, "GoldBox", "SuperiorCardBag",
                                "ZhanHun", "CurLife2", _, _, _, "DoubleCoins", _));
  // The wildcards would let a repeated key through; a set that is smaller than the list reveals
  // it.
  EXPECT_EQ(std::set(keys.begin(), keys.end()).size(), keys.size());
  EXPECT_THAT(ColumnOf<DataItem>(ItemType::Quality), Each(AllOf(Ge(0), Le(3))));
}

TEST_F(EconomyTables, EveryTextIsInFiveLanguagesWithItsPlaceholder) {
  using enum LanguageKey;
  using enum LanguageType;
  for (const auto& text : DataLanguage::Rows()) {
    ASSERT_EQ(text[ID], text.Key());
    for (const LanguageType language : {Chinese, English, Fanti, Korean, Japanese}) {
      EXPECT_NE(text[language], "") << text.Key();
      // The number of marks has to equal that of the Chinese text, as each mark is a place to be
      // filled in.
      EXPECT_EQ(std::ranges::count(text[language], '#'), std::ranges::count(text[Chinese], '#')) << text.Key();
    }
  }
  for (const LanguageKey key : {LS_Awakened, Shop_ObtainCoins, Shop_ForageInfo3, Shop_LeftDay}) {
    // The comparison above is also content with no marks at all, so these texts are asked for one
    // by name.
    EXPECT_THAT(DataLanguage::Row(key)[Chinese], HasSubstr("#"));
  }
}

TEST_F(EconomyTables, TextsAgreeWithTheTablesTheyQuote) {
  const auto chinese = [](const std::string& key) { return DataLanguage::Row(key)[LanguageType::Chinese]; };
  for (const auto& piece : DataConfigEquip::Rows()) {
    EXPECT_EQ(chinese("Equip_" + piece.Key()), piece[ConfigEquipType::Item]);
  }
  for (int hero = 5; hero <= 14; ++hero) {
    // Hero names stand in one run in `LanguageKey`: hero 5 is at offset 0 and hero 14 at offset 9.
    // A key inserted among them would shift the later names.
    const int position = ValueOf(LanguageKey::Hero_Dianwei) + hero - 5;
    EXPECT_EQ(chinese(Str(position)), DataHeroConfig::Row(hero)[HeroConfigType::Name]);
  }
  EXPECT_THAT(chinese("Shop_ForageTips1"), HasSubstr(DataShopItem::Row("BuyForage1")[ShopItemType::GemNum]));
  EXPECT_THAT(chinese("Shop_ForageTips2"), HasSubstr(DataShopItem::Row("BuyForage2")[ShopItemType::GemNum]));
  for (const auto& [caption, day] : {std::pair{"Sign_Title1", 2}, {"Sign_Title4", 7}}) {
    // The caption must name the first reward listed for its day.
    const auto hero = DataHeroConfig::Row(DataConfigSignin::Row(day).Items(ConfigSigninType::RewardID)[0]);
    EXPECT_THAT(chinese(caption), HasSubstr(hero[HeroConfigType::Name]));
  }
}

TEST_F(EconomyTables, EveryNamedSpriteExists) {
  // Many rows share an icon, and the set makes sure that each path is looked up once.
  std::set<std::string> sprites;
  for (const auto& item : DataItem::Rows()) sprites.insert("UISprite/" + item[ItemType::Icon]);
  for (const auto& title : DataTitle::Rows()) sprites.insert("UI/TitleWindow/" + title[TitleType::Icon]);
  // Menu icons hold their whole path, while the item and title icons above need a folder in front.
  for (const auto& function : DataMenu::Rows()) sprites.insert(function[MenuType::Icon]);
  for (const auto& level : DataConfigLevelG::Rows()) {
    sprites.insert("Level/main_icon_lv_" + level[ConfigLevelGType::LevelIcon]);
    sprites.insert("Level/Big/dw_icon_lv_" + level[ConfigLevelGType::LevelIcon]);
    // A level that opens no function leaves this cell empty.
    if (!level[ConfigLevelGType::FunIcon].empty()) sprites.insert(level[ConfigLevelGType::FunIcon]);
  }
  for (const auto& path : sprites) EXPECT_TRUE(Sprite::Exists(path)) << path;
}

}  // namespace
}  // namespace game
