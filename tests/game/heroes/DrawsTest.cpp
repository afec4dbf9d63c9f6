/*
 * Draws from bags and chests in bulk and holds the results against the probability tables, then
 * drives the draw windows and counts what reaches the player. The fixture's sums turn a payout
 * into a difference between two readings, and its table edits make that payout predictable. Tests
 * of the odds first throw away a run of draws after Prepare, because scripted early results would
 * distort the shares.
 */
#include "game/heroes/VeteranTest.h"
#include "game/heroes/draws/BuyHeroWindow.h"
#include "game/heroes/equipment/EquipData.h"
#include "game/lobby/LevelScene.h"
#include "game/player/rewards/RewardManager.h"
#include "game/shop/page/ShopItemTipsWindow.h"
#include "game/tables/DrawTables.h"
#include "game/tables/EquipmentTables.h"
#include "game/tables/HeroTables.h"

namespace game {
namespace {

using enum ChestTyep;

const Saved<int> kSuperiorDraws{"Shop", "BuySuperiorCardCount"};
const Saved<int> kVioletDraws{"Shop", "BuyVioletBoxCount"};
// Used both as a number of draws to discard and as a value for a saved counter, so it must stay
// above the length of any script in the tables.
constexpr int kPastTheScripts = 100;

class Draws : public VeteranTest {
 protected:
  static int Fragments() {
    int total = 0;
    for (const CharacterProfession hero : AllHeroes()) total += UserData::GetHeroDebris(hero);
    return total;
  }

  // Sums over all pieces, so a test can tell that a chest paid without knowing which piece came
  // out.
  static int Copies() {
    int total = 0;
    for (const EquipEntry& entry : EquipData::Instance().EquipmentDic) total += entry.num;
    return total;
  }

  /// Makes every card of the table a single piece, so that gains count cards.
  template <class Table>
  void SingleCopies(const char* name) {
    for (const auto& row : Table::Rows()) Do(Str("cell ", name, " ", row.Key(), " Count 1"));
  }

  /// Leaves only the first row of that quality in the column.
  void OnlyHeroQuality(const char* column, int quality) {
    // The flag is raised only after the row's command is sent, so the first fitting row gets the
    // whole weight and later rows of the same quality get 0 like the rest.
    bool isFound = false;
    for (const auto& row : DataHeroProbability::Rows()) {
      const bool fits = DataHeroConfig::Row(row[HeroProbabilityType::HeroID]).Int(HeroConfigType::Quality) == quality;
      Do(Str("cell HeroProbability ", row.Key(), " ", column, " ", fits && !isFound ? 1'000'000 : 0));
      isFound |= fits;
    }
  }

  /// Compares the share of each id in many draws with its share of the weights.
  static void ExpectOdds(DrawOdds&& odds, ChestTyep kind, const std::map<int, double>& weights) {
    constexpr int kDraws = 8000;
    double total = 0;
    for (const auto& [id, weight] : weights) total += weight;
    odds.Prepare();
    for (int draw = 0; draw < kPastTheScripts; ++draw) odds.Draw(kind);
    std::map<int, int> seen;
    for (int draw = 0; draw < kDraws; ++draw) ++seen[odds.Draw(kind).id];
    // A drawn id that the table does not name fails here; one that the table lists with weight 0
    // fails below, where both its expected count and its tolerance are 0.
    for (const auto& [id, count] : seen) EXPECT_TRUE(weights.contains(id)) << NameOf(kind) << " gave " << id;
    for (const auto& [id, weight] : weights) {
      const double expected = kDraws * weight / total;
      // The spread of such a count is at most the root of its expected value, so this allows about
      // 4.5 standard deviations: 400 expected hits may be off by 90. An id that never came up
      // reads as 0 here.
      EXPECT_NEAR(seen[id], expected, 4.5 * std::sqrt(expected)) << NameOf(kind) << " " << id;
    }
  }
};

TEST_F(Draws, FollowTheWeightsOfThePlayersLevel) {
  Random::Seed(7);
  // The levels sit on both sides of each boundary: 10 and 11, 15 and 16, 25 and 26.
  const std::pair<int, const char*> bands[] = {{10, "Weight1"}, {11, "Weight2"}, {15, "Weight2"},
                                               {16, "Weight3"}, {25, "Weight3"}, {26, "Weight4"}};
  for (const auto& [level, column] : bands) {
    // The level follows from the stars, so they are cleared and added one by one until the wanted
    // level is just reached.
    saved::GameStar().Set(0);
    while (UserData::GetLevel() < level) saved::GameStar().Add(1);
    std::map<int, double> heroes, gold, violet;
    for (const auto& row : DataHeroProbability::Rows()) {
      // The leading letter of the key is cut off to match the numeric id of a drawn card. Weights
      // are added up, as several rows may name the same hero.
      heroes[ParseInt(row[HeroProbabilityType::HeroID].substr(1))] += ParseInt(row[column]);
    }
    for (const auto& row : DataEquipProbability::Rows()) {
      const int id = ParseInt(row[EquipProbabilityType::EquipID].substr(1));
      const int quality = DataConfigEquip::Row(id).Int(ConfigEquipType::Quality);
      // Quality 2 belongs to both chests, quality 1 to neither.
      if (quality == 0 || quality == 2) gold[id] += ParseInt(row[column]);
      if (quality >= 2) violet[id] += ParseInt(row[column]);
    }
    ExpectOdds(CardBagOdds(), CardBag1, heroes);
    ExpectOdds(ChestOdds(), BuyEquipAD, gold);
    ExpectOdds(ChestOdds(), BuyEquip3, violet);
  }
}

// The shop's odds window posts what each bag really draws, rounded to whole percent.
TEST_F(Draws, TheShopPostsTheOddsThatTheBagsDrawWith) {
  Random::Seed(3);
  constexpr int kDraws = 8000;
  const std::pair<int, ChestTyep> bags[] = {{1, CardBag1}, {2, CardBag3}};
  for (const auto& [tile, kind] : bags) {
    UIManager::OpenOrGet<ShopItemTipsWindow>()->InitUI(tile);
    Do("wait 0.5");
    std::map<int, int> posted;
    int total = 0;
    for (const std::string& text : Texts("ShopItemTipsWindow")) {
      if (!text.ends_with('%')) continue;
      // The keys number the percentages from 1 in the order they appear, which is what the lookup
      // by row below relies on.
      posted[posted.size() + 1] = ParseInt(text.substr(0, text.size() - 1));
      total += posted.rbegin()->second;
    }
    // Each share is rounded by itself, so the sum may miss 100 by one.
    EXPECT_NEAR(total, 100, 1) << tile;
    CardBagOdds odds;
    odds.Prepare();
    for (int draw = 0; draw < kPastTheScripts; ++draw) odds.Draw(kind);
    std::map<int, int> seen;
    for (int draw = 0; draw < kDraws; ++draw) ++seen[odds.Draw(kind).quality];
    // Rows are listed by quality, and only qualities that come up are listed.
    ASSERT_EQ(posted.size(), seen.size()) << tile;
    for (const auto& [row, share] : posted) {
      // The map is sorted by quality, so row 2 is the second lowest quality drawn. The equal sizes
      // asserted above keep this step inside the map.
      const int quality = std::next(seen.begin(), row - 1)->first;
      // Two points cover the rounding of the posted share, up to half a point, and the noise of
      // 8000 draws, about 0.56 points of standard deviation at a share of 50%.
      EXPECT_NEAR(100.0 * seen[quality] / kDraws, share, 2.0) << tile << " quality " << quality;
    }
    UIManager::CloseAllUI();
  }
}

TEST_F(Draws, EveryTenHoldsACardOfTheBestQuality) {
  CardBagOdds bags;
  ChestOdds chests;
  const std::tuple<DrawOdds&, ChestTyep, Saved<int>> cases[] = {{bags, CardBag2, kSuperiorDraws},
                                                                {chests, BuyEquip2, kVioletDraws}};
  for (const auto& [odds, kind, counter] : cases) {
    odds.Prepare();
    int guaranteed = 0;
    for (int round = 0; round < 500; ++round) {
      const int before = counter.Get();
      const auto best = std::ranges::count(odds.DrawTen(kind), 3, &DrawnCard::quality);
      ASSERT_GE(best, 1);
      // A rise of nine instead of ten is taken as the sign that one card was forced. Only then
      // must the best quality appear exactly once; other rounds may hold more by luck.
      if (counter.Get() - before != 9) continue;
      ++guaranteed;
      EXPECT_EQ(best, 1);
    }
    // Without this the check inside the loop could pass by never being reached.
    EXPECT_GT(guaranteed, 0);
  }
}

TEST_F(Draws, APurchaseImprovesOneCardEvenIfThatIsScripted) {
  OnlyHeroQuality("WeightPay", 3);
  OnlyHeroQuality("Weight4", 1);
  // Points the first scripted draw at row 1, so the last card of the ten is known in advance. The
  // purchase flag must be spent on it all the same.
  Do("cell ChestProbability CardB_1 HeroProbabilityID A1");
  CardBagOdds odds;
  saved::AdvancedCard().Set(true);
  odds.Prepare();
  EXPECT_EQ(Str("A", odds.DrawTen(CardBag2).back().id), DataHeroProbability::Row(1)[HeroProbabilityType::HeroID]);
  EXPECT_FALSE(saved::AdvancedCard().Get());

  // With the scripts behind, the purchased card comes from WeightPay, quality 3, and the other
  // nine from Weight4, quality 1.
  kSuperiorDraws.Set(kPastTheScripts);
  saved::AdvancedCard().Set(true);
  odds.Prepare();
  const auto cards = odds.DrawTen(CardBag2);
  EXPECT_EQ(cards.back().quality, 3);
  EXPECT_EQ(std::ranges::count(cards, 1, &DrawnCard::quality), 9);
}

// Three tens make the 30 fragments: the one the window opens with, one for ten bags (19 to 9) and
// one for 550 diamonds. The third repeat finds neither and is refused.
TEST_F(Draws, ARepeatTakesBagsWhileTheyLastAndThenDiamonds) {
  SingleCopies<DataHeroProbability>("HeroProbability");
  UserData::SetItemNum(UserDataKey::SuperiorCardBag, 19);
  UserData::SetDiamond(550);
  const int before = Fragments();
  RewardManager::OpenBuyHeroWindow(CardBag2, OutputWay::ShopCardBag2);
  Tap("BuyHeroCardItem.OnClickCardBg");
  for (const char* repeat : {"OnClickItemBtn", "OnClickBuyBtn", "OnClickBuyBtn"}) {
    Tap("BuyHeroWindow.OnClickFanpaiBtn");
    Tap(Str("BuyHeroWindow.", repeat));
  }
  EXPECT_TRUE(Shows("钻石不足"));
  EXPECT_EQ(Fragments() - before, 30);
  EXPECT_EQ(UserData::GetItemNum(UserDataKey::SuperiorCardBag), 9);
  EXPECT_EQ(UserData::GetDiamond(), 0);
}

TEST_F(Draws, TheDoubleRewardIsTwiceTheCardInAll) {
  const int before = Fragments();
  RewardManager::OpenBuyHeroWindow(CardBag1, OutputWay::ZhanHun);
  // Read right after opening, so the video may add the same amount only once: a card worth 5 has
  // to end at 10.
  const int card = Fragments() - before;
  BuyHeroWindow::Instance->OnClickDoubleVideoBtn();
  Tap("VideoRewardWindow.OnClickCloseBtn");
  EXPECT_EQ(Fragments() - before, 2 * card);
}

TEST_F(Draws, AChestPaysOnceHoweverEarlyItIsLeft) {
  SingleCopies<DataEquipProbability>("EquipProbability");
  int expected = Copies();
  // While it drops, while the card flies, just after the reveal, and at the end.
  for (const float seconds : {0.1F, 1.35F, 1.65F, 3.F}) {
    RewardManager::OpenBuyEquipWindow(BuyEquip1);
    Do(Str("wait ", seconds));
    UIManager::CloseAllUI();
    // Leaves time for a late second payment to show up in the count.
    Do("wait 2");
    EXPECT_EQ(Copies(), ++expected) << seconds;
  }
  RewardManager::OpenBuyEquipWindow(BuyEquip3);
  RewardManager::OpenBuyEquipWindow(BuyEquip2);
  Tap("BuyEquipWindow.OnClickItemBtn");
  RewardManager::OpenBuyEquipWindow(BuyEquip1);
  RestartOnPage(LevelScene::kMainPage);
  // One piece from BuyEquip3, ten from BuyEquip2, ten from its repeat and one from BuyEquip1 make
  // 22, though each window is cut short by the next or by the restart.
  EXPECT_EQ(Copies(), expected + 22);
}

}  // namespace
}  // namespace game
