/*
 * Draws what the three cards of a level chest give, and turns a card face up. ChestPrize::Draw
 * picks the prize from the guide's state, the card's position and the weighted chest table,
 * without granting anything. TreasuretChesCard::InitCard grants the prize and then shows it, so
 * drawing and granting stay separate steps.
 */
#include "game/shop/draws/ChestCard.h"

#include "game/heroes/equipment/EquipData.h"
#include "game/heroes/followers/SoldierMgr.h"
#include "game/player/NumberHelper.h"
#include "game/player/UserData.h"
#include "game/player/records/SharedRecords.h"
#include "game/shell/GameEntry.h"
#include "game/tables/DrawTables.h"
#include "game/tables/EquipmentTables.h"

namespace game {
namespace {

using Kind = ChestPrize::Kind;

constexpr int kGuideEquipment = 2, kGuideHero = 6;
constexpr int kFragments = 2;
/// Minutes of offline gold, by chest.
const List<int> kCoinMinutes = {15, 30, 45};

/// The roll starts at 1, so the first row wins once less often than its weight says.
DataConfigBox::RowType DrawEquipmentRow(ChestTyep chest) {
  List<DataConfigBox::RowType> rows;
  List<int> weights;
  for (const auto& row : DataConfigBox::Rows()) {
    if (row.Int(ConfigBoxType::BoxType) != ValueOf(chest)) continue;
    if (row.Int(ConfigBoxType::RewardType) != ValueOf(Kind::Equipment)) continue;
    rows.push_back(row);
    weights.push_back(row.Int(ConfigBoxType::Weight));
  }
  return rows[WeightedIndex(weights, Random::Int(1, Sum(weights)))];
}

int DrawEquipment(ChestTyep chest) {
  const auto row = DrawEquipmentRow(chest);
  // The position of a weight in this list is itself the quality that the equipment table is
  // searched for, counted from 0.
  const List<int> weights = row.Ints(ConfigBoxType::QualityWeight);
  const int quality = WeightedIndex(weights, Random::Int(1, Sum(weights)) - 1);
  for (const auto& piece : DataConfigEquip::Rows()) {
    if (piece.Int(ConfigEquipType::Type) == row.Int(ConfigBoxType::ItemID) &&
        piece.Int(ConfigEquipType::Quality) == quality) {
      // Equipment ids are row positions counted from 1, so the first row has id 1 and reordering
      // the table would change what an id means.
      return piece.Position() + 1;
    }
  }
  // Has to end the call by not returning, as no id is left to give back.
  Fail(Str("Chest row ", row.Key(), " has no equipment of quality ", quality));
}

}  // namespace

REGISTER_COMPONENT(TreasuretChesCard);

ChestPrize ChestPrize::Draw(ChestTyep chest, int card) {
  const bool isLast = card == kCards - 1;
  // Until the guide is done the prizes are fixed: equipment 2 on the first two cards and fragments
  // of hero 6 on the last.
  if (!saved::LobbyGuided().Get()) {
    return isLast ? ChestPrize{Kind::Fragments, kGuideHero} : ChestPrize{Kind::Equipment, kGuideEquipment};
  }
  if (!isLast) return {Kind::Equipment, DrawEquipment(chest)};
  // The chest's value is the index into kCoinMinutes, so it must be 0 to 2. For value 1 and 100
  // coins from GetOfflineMinutesCoin, the prize is 100 * 30 = 3000.
  return {.kind = Kind::Coins, .coins = UserData::GetOfflineMinutesCoin() * kCoinMinutes[ValueOf(chest)]};
}

void ChestPrize::Grant() const {
  if (kind == Kind::Equipment) return EquipData::Instance().AddEquip(id, 1);
  if (kind == Kind::Coins) return UserData::AddCoin(coins);
  // Repeats kFragments times, to agree with the "x2" that InitCard shows.
  for (int each = 0; each < kFragments; ++each) UserData::AddHeroDebris(ProfessionOf(id));
}

void TreasuretChesCard::Bind(Binder& bind) {
  BIND_FIELDS(bgImg, bg, front, heroIconImg, equip, gold, hero, equipname, num, heroname);
  BIND_PROPERTIES(boxImg2);
}

void TreasuretChesCard::InitCard(const ChestPrize& prize) {
  // Each call grants again, so call it once per drawn prize.
  prize.Grant();
  bgImg->SetSprite(boxImg2);
  // The branches only switch a node on and never off, so the card has to start with equip, gold
  // and hero hidden.
  if (prize.kind == Kind::Equipment) {
    equip->SetActive(true);
    GameEntry::SetEquipIconAndBg(Str("A", prize.id), bg, front);
    equipname->SetText(DataConfigEquip::Row(prize.id)[ConfigEquipType::Item]);
  } else if (prize.kind == Kind::Coins) {
    gold->SetActive(true);
    num->SetText(NumberHelper::DoubleToStringScientific(prize.coins));
  } else {
    hero->SetActive(true);
    heroname->SetText(Str(SoldierMgr::GetName(prize.id), "x", kFragments));
    heroIconImg->SetSprite(GameEntry::GetDebrisIcon(ProfessionOf(prize.id)));
  }
}

}  // namespace game
