/*
 * Decides which cards a bag or chest yields. Prepare sorts the weighted table rows into pools by
 * quality, using the column for the player's level or, while a purchase is pending, the paid one.
 * Draw counts the draw, follows a script if one names a row for that number, and otherwise picks
 * by weight from the family's qualities. The two subclasses supply the tables, the families and
 * the shuffle for ten. Prepare has to run before the first draw, since the pools start empty.
 */
#include "game/heroes/draws/DrawOdds.h"

#include "game/player/UserData.h"
#include "game/player/records/SharedRecords.h"
#include "game/tables/DrawTables.h"
#include "game/tables/EquipmentTables.h"
#include "game/tables/HeroTables.h"

namespace game {
namespace {

constexpr int kBestQuality = 3;
/// The last card of a ten-chest changes places with one of the first so many.
constexpr int kSwapCells = 8;

// Each bound belongs to the lower band: level 10 uses Weight1, 11 Weight2, 16 Weight3 and 26
// Weight4.
const char* WeightColumn(int level) {
  return level <= 10 ? "Weight1" : level <= 15 ? "Weight2" : level <= 25 ? "Weight3" : "Weight4";
}

int NumberOf(const std::string& key) { return ParseInt(key.substr(1)); }

}  // namespace

void DrawOdds::Prepare() {
  // A pending purchase forces a rebuild even at an unchanged level, because the flag may have been
  // set since the pools were built.
  if (!paid.Get() && userlevel == UserData::GetLevel()) return;
  userlevel = UserData::GetLevel();
  RefreshProbability();
}

void DrawOdds::RefreshProbability() {
  const std::string column = paid.Get() ? "WeightPay" : WeightColumn(userlevel);
  pools = {};
  for (const std::string& row : RowKeys()) {
    const int weight = WeightOf(row, column);
    if (weight <= 0) continue;
    const DrawnCard card = CardOf(row);
    // The checked access throws for a quality outside 0 to 3, so a weighted row beyond that range
    // stops the rebuild.
    pools.at(card.quality).cards.push_back(card);
    pools.at(card.quality).weights.push_back(weight);
  }
}

void DrawOdds::ResetProbability() {
  if (!paid.Get()) return;
  paid.Set(false);
  RefreshProbability();
}

DrawnCard DrawOdds::Draw(ChestTyep kind) const {
  const Family family = FamilyOf(kind);
  const Saved<int> draws{DataTableName::Shop, family.counter};
  // The count goes up before the lookup, so the first CardBag1 draw asks for CardA_1. A missing
  // row or a cell of "0" means that the draw has no script.
  draws.Add(1);
  const std::string script = Str(family.scriptPrefix, draws.Get());
  const std::string row = DataChestProbability::HasRow(script) ? DataChestProbability::Row(script)[scriptColumn] : "0";
  return row == "0" ? DrawByWeight(family.qualities) : CardOf(row);
}

DrawnCard DrawOdds::DrawByWeight(const List<int>& qualities) const {
  Pool all;
  for (const int quality : qualities) {
    std::ranges::copy(pools.at(quality).cards, std::back_inserter(all.cards));
    std::ranges::copy(pools.at(quality).weights, std::back_inserter(all.weights));
  }
  const int index = DrawWeighted(all.weights);
  // If the weighted pick returns a negative index, the table's first row is given instead,
  // whatever its quality.
  return index < 0 ? CardOf(RowKeys().front()) : all.cards[index];
}

List<DrawnCard> DrawOdds::DrawTen(ChestTyep kind) {
  List<DrawnCard> cards{Draw(kind)};
  ResetProbability();
  while (cards.Count() < kTen - 1) cards.push_back(Draw(kind));
  // If the first nine cards hold none of quality 3, the tenth is picked from that pool without
  // regard to weights; the lifetime count then rises by 9, not 10. With an empty pool the tenth is
  // an ordinary draw.
  const bool hasBest = std::ranges::count(cards, kBestQuality, &DrawnCard::quality) > 0;
  const List<DrawnCard>& best = pools.at(kBestQuality).cards;
  // The guaranteed card does not count as a draw.
  cards.push_back(hasBest || best.empty() ? Draw(kind) : Random::Pick(best));
  return Shuffled(cards);
}

std::map<int, int> DrawOdds::QualityShares(ChestTyep kind, int level) const {
  const List<int> qualities = FamilyOf(kind).qualities;
  std::map<int, double> weights;
  double total = 0;
  for (const std::string& row : RowKeys()) {
    const int weight = WeightOf(row, WeightColumn(level));
    const int quality = CardOf(row).quality;
    if (weight <= 0 || std::ranges::find(qualities, quality) == qualities.end()) continue;
    weights[quality] += weight;
    total += weight;
  }
  std::map<int, int> shares;
  // The shares are rounded one by one and need not add up to 100: three equal weights give 33
  // each, 99 in total.
  for (const auto& [quality, weight] : weights) shares[quality] = RoundToInt(100 * weight / total);
  return shares;
}

CardBagOdds::CardBagOdds() : DrawOdds(saved::AdvancedCard(), "HeroProbabilityID") {}

DrawOdds::Family CardBagOdds::FamilyOf(ChestTyep kind) const {
  if (kind == ChestTyep::CardBag1) return {"BuyNormalCardCount", "CardA_", {1, 2, 3}};
  return {"BuySuperiorCardCount", "CardB_", {1, 2, 3}};
}

List<std::string> CardBagOdds::RowKeys() const { return DataHeroProbability::Instance().Keys(); }

DrawnCard CardBagOdds::CardOf(const std::string& row) const {
  const auto cells = DataHeroProbability::Row(row);
  const auto hero = DataHeroConfig::Row(cells[HeroProbabilityType::HeroID]);
  return {NumberOf(hero.Key()), cells.Int(HeroProbabilityType::Count), hero.Int(HeroConfigType::Quality)};
}

int CardBagOdds::WeightOf(const std::string& row, const std::string& column) const {
  return ParseInt(DataHeroProbability::Row(row)[column]);
}

// The first card drawn always lies last.
List<DrawnCard> CardBagOdds::Shuffled(List<DrawnCard> cards) const {
  List<DrawnCard> shuffled;
  for (const DrawnCard& card : cards) shuffled.insert(shuffled.begin() + Random::Int(0, shuffled.Count()), card);
  return shuffled;
}

ChestOdds::ChestOdds() : DrawOdds(saved::AdvancedBox(), "EquipProbabilityID") {}

DrawOdds::Family ChestOdds::FamilyOf(ChestTyep kind) const {
  if (kind == ChestTyep::BuyEquip1 || kind == ChestTyep::BuyEquipAD) return {"BuyGoldBoxCount", "BoxA_", {0, 2}};
  return {"BuyVioletBoxCount", "BoxB_", {2, 3}};
}

List<std::string> ChestOdds::RowKeys() const { return DataEquipProbability::Instance().Keys(); }

DrawnCard ChestOdds::CardOf(const std::string& row) const {
  const auto cells = DataEquipProbability::Row(row);
  const auto piece = DataConfigEquip::Row(cells[EquipProbabilityType::EquipID]);
  return {NumberOf(piece.Key()), cells.Int(EquipProbabilityType::Count), piece.Int(ConfigEquipType::Quality)};
}

int ChestOdds::WeightOf(const std::string& row, const std::string& column) const {
  return ParseInt(DataEquipProbability::Row(row)[column]);
}

List<DrawnCard> ChestOdds::Shuffled(List<DrawnCard> cards) const {
  // The tenth card, which may be the guaranteed one, lands in cells 0 to 7 and the card from there
  // goes last; index 8 keeps its place.
  std::swap(cards[Random::Int(0, kSwapCells)], cards.back());
  return cards;
}

}  // namespace game
