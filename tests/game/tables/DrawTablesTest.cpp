/*
 * Checks that the tables behind draws, chests, wheels and the wishing well can produce a result
 * and keep to the expected odds. The tests walk over whole tables and reduce them to sums, sets or
 * columns, to which the matchers are then applied. Rewards named in the rows pass through
 * `ExpectReward`, so a draw must also lead to something the player can get.
 */
#include <map>
#include <set>

#include "game/tables/ActivityTables.h"
#include "game/tables/DrawTables.h"
#include "game/tables/EquipmentTables.h"
#include "game/tables/HeroTables.h"
#include "game/tables/PlayerTables.h"
#include "game/tables/ShopTables.h"
#include "game/tables/TableChecks.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using namespace testing;

class DrawTables : public EngineTest {};

/// The total weight of each quality in one column of an odds table.
template <class Odds>
std::map<int, int> PoolWeights(const char* column, auto qualityOf) {
  // A quality without rows gets no entry, while one whose rows all weigh 0 keeps an entry of 0.
  // The matchers below tell the two apart.
  std::map<int, int> pools;
  for (const auto& row : Odds::Rows()) {
    // Each weight is checked by itself, because a negative one could hide in a positive total.
    EXPECT_GE(ParseInt(row[column]), 0) << row.Key();
    pools[qualityOf(row)] += ParseInt(row[column]);
  }
  return pools;
}

TEST_F(DrawTables, EveryWeightColumnServesEveryDrawAtThePostedOdds) {
  // Looking up the quality also checks the reward, so each row is tested as a side effect of the
  // summing.
  const auto heroQuality = [](const auto& row) {
    ExpectReward(row["HeroID"], kHero, ParseInt(row["Count"]));
    return DataHeroConfig::Row(row["HeroID"]).Int(HeroConfigType::Quality);
  };
  const auto equipmentQuality = [](const auto& row) {
    ExpectReward(row["EquipID"], kEquipment, ParseInt(row["Count"]));
    return DataConfigEquip::Row(row["EquipID"]).Int(ConfigEquipType::Quality);
  };
  for (const std::string column : {"Weight1", "Weight2", "Weight3", "Weight4", "WeightPay"}) {
    SCOPED_TRACE(column);
    // The totals must have exactly the keys 0 to 3. `Key(1)` asks for rows of quality 1 but
    // accepts a total of 0.
    EXPECT_THAT(PoolWeights<DataEquipProbability>(column.c_str(), equipmentQuality),
                ElementsAre(Pair(0, Gt(0)), Key(1), Pair(2, Gt(0)), Pair(3, Gt(0))));
    auto heroes = PoolWeights<DataHeroProbability>(column.c_str(), heroQuality);
    // Totals of 1400, 600 and 400 for the qualities 1, 2 and 3 give 60 here and 70 in the next
    // check.
    EXPECT_NEAR(100.0 * heroes[2] / (heroes[2] + heroes[3]), 60, 0.1);
    if (column != "WeightPay") EXPECT_NEAR(100.0 * heroes[1] / (heroes[1] + heroes[2]), 70, 0.1);
  }
}

TEST_F(DrawTables, ScriptedDrawsNameOddsRowsAndTheFirstBagBringsASecondHero) {
  using enum ChestProbabilityType;
  for (const auto& draw : DataChestProbability::Rows()) {
    // The text "0" stands for no odds row; other text must be a key of the table.
    EXPECT_TRUE(draw[EquipProbabilityID] == "0" || DataEquipProbability::HasRow(draw[EquipProbabilityID]));
    EXPECT_TRUE(draw[HeroProbabilityID] == "0" || DataHeroProbability::HasRow(draw[HeroProbabilityID]));
  }
  const auto firstCard = DataHeroProbability::Row(DataChestProbability::Row("CardA_1")[HeroProbabilityID]);
  EXPECT_NE(firstCard[HeroProbabilityType::HeroID], "A5");

  int matches = 0;
  for (const auto& milestone : DataZhanHun::Rows()) {
    // The row that pays A1004 is counted too, since the sum grows before the loop ends. Districts
    // of 2, 3 and 5 up to that row just pass.
    matches += milestone.Int(ZhanHunType::District);
    if (milestone[ZhanHunType::RewardId] == "A1004") break;
  }
  EXPECT_LE(matches, 10);
}

TEST_F(DrawTables, EveryLevelChestDealsEquipmentAndCoins) {
  using enum ConfigBoxType;
  std::set<std::pair<int, int>> cards;
  for (const auto& row : DataConfigBox::Rows()) {
    cards.emplace(row.Int(BoxType), row.Int(RewardType));
    // The columns checked below matter for rows of reward type 1 alone.
    if (row.Int(RewardType) != 1) continue;
    EXPECT_THAT(row.Int(ItemID), AllOf(Ge(1), Le(4)));
    EXPECT_GE(row.Int(Weight), 2);
    EXPECT_THAT(row.Ints(QualityWeight), SizeIs(3));
  }
  for (int chest = 0; chest < 3; ++chest) EXPECT_THAT(cards, IsSupersetOf({Pair(chest, 1), Pair(chest, 2)}));
  // Each entry is a pair joined by `#`, so `1#50` splits into 1 and 50.
  for (const auto& pair : DataConfigBox::Row(21).Items(QualityWeight)) EXPECT_THAT(SplitInts(pair, '#'), SizeIs(2));
}

TEST_F(DrawTables, BagsAndWheelsAlwaysHaveAResult) {
  std::map<int, int> bagWeights;
  for (const auto& card : DataConfigCardBag::Rows()) {
    bagWeights[card.Int(ConfigCardBagType::CardType)] += card.Int(ConfigCardBagType::Weight);
    // A card of reward type 2 may have quality 2 or 3, but not 1.
    EXPECT_THAT(card.Int(ConfigCardBagType::Quality), AllOf(Ge(card.Int(ConfigCardBagType::RewardType)), Le(3)));
  }
  EXPECT_THAT(bagWeights, ElementsAre(Pair(0, Gt(0)), Pair(1, Gt(0))));
  EXPECT_THAT(ColumnOf<DataGodHeroLottery>(GodHeroLotteryType::Weight), Each(Gt(0)));

  // While hero slots are barred the wheel draws again, and it never lands on the slot behind the pointer.
  std::map<char, int> plainSlots;
  for (const auto& slot : DataActivityLuckyDraw::Rows()) {
    // The comparison adds 1 for a slot without a hero. With two of these, one is left even if the
    // other lies behind the pointer.
    plainSlots[slot.Key()[0]] += slot.Int(ActivityLuckyDrawType::RewardType) != kHero;
  }
  for (const char week : {'A', 'C', 'E'}) EXPECT_GE(plainSlots[week], 2) << week;
}

TEST_F(DrawTables, TheWellPaysWhatItShowsAndLanternsAreItems) {
  using enum ActivityWishingType;
  for (const auto& wish : DataActivityWishing::Rows()) {
    EXPECT_EQ(wish[DisPlayNum], wish[RealityNum]);
    // With a cost of 10, payouts of 20 and 30 pass, while 10 and 30 fail.
    EXPECT_THAT(wish.Ints(RealityNum), AllOf(SizeIs(2), RisesFromAboveZero(), Each(Gt(wish.Int(ConsumeNum)))));
  }
  for (const auto& offer : DataActivityKongming::Rows()) {
    ExpectReward(offer[ActivityKongmingType::ItemId], kItem, offer.Int(ActivityKongmingType::ItemNum));
    EXPECT_GT(offer.Int(ActivityKongmingType::LimitCount), 0);
  }
}

}  // namespace
}  // namespace game
