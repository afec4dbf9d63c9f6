/*
 * Holds the player's equipment as a list with one entry per id, which Init loads from the record
 * and SetEquip writes back whole after a change. Methods that change an entry find it through
 * OwnedIndex, which fails for an id that is not owned, before anything is altered. Stats are not
 * stored: they are worked out from the table row and the entry's level whenever they are asked
 * for. The hero totals are built on them, from the pieces that GetHeroEquip finds on that hero.
 */
#include "game/heroes/equipment/EquipData.h"

#include "game/heroes/equipment/EquipRules.h"
#include "game/heroes/roster/General.h"
#include "game/player/records/RecordManager.h"
#include "game/services/analytics/SensorsManager.h"
#include "game/tables/EquipmentTables.h"

namespace game {
namespace {

using Column = ConfigEquipType;

constexpr const char* kRecordKey = "UserEquip";
// Turns fractions into fighting capacity: 0.1 life and 0.1 attack, with nothing else, make 250 *
// 0.2 = 50.
constexpr float kPowerPerBonus = 250;
// Suit ids 0 and 1 count as no suit in SuitLifeOf.
constexpr int kFirstSuit = 2;

/// The stored fields of an entry, in their order.
constexpr std::pair<const char*, int EquipEntry::*> kFields[] = {{"num", &EquipEntry::num},
                                                                 {"state", &EquipEntry::state},
                                                                 {"heroId", &EquipEntry::heroId},
                                                                 {"pos", &EquipEntry::pos},
                                                                 {"level", &EquipEntry::level}};

/// Nothing for a piece that the table lacks. A damaged field keeps its default.
std::optional<EquipEntry> ReadEntry(const std::string& id, const Json& fields) {
  // A key that is no number becomes id 0, which must then pass the same table check as any other.
  EquipEntry entry{.id = TryParseInt(id).value_or(0)};
  if (!DataConfigEquip::HasRow(entry.id) || !fields.IsObject()) return {};
  for (const auto& [name, field] : kFields) {
    if (fields.Has(name)) entry.*field = TryParseInt(fields[name].Text()).value_or(entry.*field);
  }
  return entry;
}

// GetEquipDataByKey reads its answer from this object too, so renaming a field in kFields changes
// both the record and what callers may ask for.
Json WriteEntry(const EquipEntry& entry) {
  Json fields = Json::Object();
  for (const auto& [name, field] : kFields) fields.Set(name, entry.*field);
  return fields;
}

int CellOf(int id, Column column) { return DataConfigEquip::Row(id).Int(column); }

// With a base of 0.1 and 0.02 per level, level 5 gives 0.1 + 0.02 * 5 = 0.2.
float StatOf(int id, int level, Column base, Column perLevel) {
  const auto row = DataConfigEquip::Row(id);
  return row.Float(base) + row.Float(perLevel) * static_cast<float>(level);
}

bool IsExclusiveTo(int id, int hero) {
  return CellOf(id, Column::Type) == EquipData::kWeaponSlot && CellOf(id, Column::ExclusiveID) == hero;
}

}  // namespace

// The list is cleared before the shape of the record is checked, so a damaged record leaves an
// empty backpack. A piece that ReadEntry turns down also vanishes from the record at the next
// SetEquip, which writes just this list.
void EquipData::Init() {
  const Json stored = RecordManager::GetTRecord(DataTableName::Equipment, kRecordKey, Json::Object());
  EquipmentDic.clear();
  if (!stored.IsObject()) return;
  for (const auto& [id, fields] : stored.Members()) {
    if (const auto entry = ReadEntry(id, fields)) EquipmentDic.push_back(*entry);
  }
}

void EquipData::SetEquip() const {
  Json stored = Json::Object();
  // The id is the key, which relies on AddCopies keeping one entry per id.
  for (const EquipEntry& entry : EquipmentDic) stored.Set(Str(entry.id), WriteEntry(entry));
  RecordManager::SaveTRecord(DataTableName::Equipment, kRecordKey, stored);
}

void EquipData::AddEquip(int id, int count, OutputWay way) {
  // Looked up first: an unknown id, once saved, would break every later walk of the backpack.
  const std::string name = DataConfigEquip::Row(id)[Column::Item];
  AddCopies(id, count);
  SetEquip();
  equip::RefreshViews();
  SensorsManager::Instance().ObtainItems(name, count, way);
}

void EquipData::WearEquip(int id, CharacterProfession hero) {
  EquipEntry& entry = EquipmentDic[OwnedIndex(id)];
  entry.pos = CellOf(id, Column::Type);
  entry.state = 1;
  entry.heroId = ValueOf(hero);
  SetEquip();
}

void EquipData::TakeOffEquip(int id) {
  EquipEntry& entry = EquipmentDic[OwnedIndex(id)];
  // The three are reset together because readers differ: IsWorn looks at pos, GetHeroEquip at pos
  // and heroId, and the windows at state or heroId.
  entry.state = entry.heroId = entry.pos = EquipEntry::kNone;
  SetEquip();
}

void EquipData::UPLevel(int id) {
  EquipEntry& entry = EquipmentDic[OwnedIndex(id)];
  // Tested before the lookup, which at level 20 would ask for the column "level21".
  if (entry.level >= maxEquipLevel) return;
  // At level 3 this reads "level4". A cost of 5 then needs at least 6 copies and leaves 1 of them.
  const int cost = ParseInt(DataEquipLevel::Row(id)[Str("level", entry.level + 1)]);
  // One copy is the piece itself.
  if (entry.num <= cost) return;
  ++entry.level;
  entry.num -= cost;
  SetEquip();
  SensorsManager::Instance().CostItems(DataConfigEquip::Row(id)[Column::Item], cost, ConsumeWay::EquipUp);
}

void EquipData::UpStage(int id, int consume, int nextId) {
  // This also makes the quality order the stored order. The caller must have checked that there
  // are enough copies, and both counts change before the one save, so the record does not hold
  // half a trade.
  EquipmentDic = GetBackpackEquip();
  if (Owns(id)) AddCopies(id, -consume);
  AddCopies(nextId, 1);
  SetEquip();
}

List<EquipEntry> EquipData::GetBackpackEquip() const {
  List<EquipEntry> entries = EquipmentDic;
  // Works on a copy. Being stable, it leaves pieces of equal quality in their stored order.
  std::ranges::stable_sort(entries, std::greater(),
                           [](const EquipEntry& entry) { return CellOf(entry.id, Column::Quality); });
  return entries;
}

std::map<int, int> EquipData::GetHeroEquip(CharacterProfession hero) const {
  std::map<int, int> worn;
  for (const EquipEntry& entry : EquipmentDic) {
    // Were two entries to name the same hero and slot, the later would win, so the old piece has
    // to come off before WearEquip.
    if (entry.IsWorn() && entry.heroId == ValueOf(hero)) worn[entry.pos] = entry.id;
  }
  return worn;
}

int EquipData::GetEquipDataByKey(int id, std::string_view field) const {
  // Asking Owns first turns an unknown id into 0, where GetEquipInfo would throw.
  return Owns(id) ? WriteEntry(GetEquipInfo(id))[field].AsInt() : 0;
}

float EquipData::GetEquipAddLife(int id) const { return StatOf(id, LevelOf(id), Column::Life, Column::LifeUp); }

float EquipData::GetEquipAddAttack(int id) const { return StatOf(id, LevelOf(id), Column::Attack, Column::AttackUp); }

float EquipData::GetEquipAddAttackSpeed(int id) const {
  return StatOf(id, LevelOf(id), Column::Speed, Column::SpeedUp);
}

float EquipData::GetEquipAddRecovery(int id) const {
  return StatOf(id, LevelOf(id), Column::Recovery, Column::ReceveryUp);
}

float EquipData::GetEquipExclusiveAttack(int id) const {
  return StatOf(id, LevelOf(id), Column::ExclusiveAttack, Column::ExclusiveAttackUp);
}

float EquipData::GetEquipSuitLife(int id) const {
  return StatOf(id, LevelOf(id), Column::SuitLife, Column::SuitLifeUp);
}

float EquipData::GetEquipAddDeDamage(int id) const { return StatOf(id, LevelOf(id), Column::Damage, Column::DamageUp); }

float EquipData::GetEquipFightingCapacity(int id) const {
  // Exclusive, suit and damage stats are left out. equip::PowerOf adds the exclusive part.
  return kPowerPerBonus *
         (GetEquipAddLife(id) + GetEquipAddAttack(id) + GetEquipAddAttackSpeed(id) + GetEquipAddRecovery(id));
}

float EquipData::GetExclusiveFightingCapacity(int id) const {
  // Without a hero panel there is no hero to compare with, and the exclusive part is 0.
  const bool applies = General::Instance && IsExclusiveTo(id, ValueOf(General::Instance->nowSelcetHero));
  return applies ? kPowerPerBonus * GetEquipExclusiveAttack(id) : 0;
}

EquipBonus EquipData::GetHeroEquipAddProperty(CharacterProfession hero) const {
  const std::map<int, int> worn = GetHeroEquip(hero);
  EquipBonus bonus;
  for (const auto& [slot, id] : worn) {
    bonus.life += GetEquipAddLife(id);
    bonus.attack += GetEquipAddAttack(id);
    bonus.attackSpeed += GetEquipAddAttackSpeed(id);
    bonus.recovery += GetEquipAddRecovery(id);
    // Compared with the hero asked about, not with the one on the hero panel as in
    // GetExclusiveFightingCapacity.
    if (IsExclusiveTo(id, ValueOf(hero))) bonus.attack += GetEquipExclusiveAttack(id);
  }
  // Added once after the loop, since it depends on the whole set of worn pieces.
  bonus.life += SuitLifeOf(worn);
  return bonus;
}

// One piece of a suit already counts, and pieces of two suits cancel it all. Weapons belong to no suit.
float EquipData::SuitLifeOf(const std::map<int, int>& worn) const {
  std::set<int> suits;
  float life = 0;
  for (const auto& [slot, id] : worn) {
    if (CellOf(id, Column::Type) <= kWeaponSlot || CellOf(id, Column::SuitID) < kFirstSuit) continue;
    suits.insert(CellOf(id, Column::SuitID));
    life += GetEquipSuitLife(id);
  }
  // A helmet and armour of suit 2 with 0.05 each give 0.1. Swap the armour for one of suit 3 and
  // the result is 0.
  return suits.size() > 1 ? 0 : life;
}

int EquipData::IndexOf(int id) const {
  const auto found = std::ranges::find(EquipmentDic, id, &EquipEntry::id);
  return found == EquipmentDic.end() ? -1 : static_cast<int>(found - EquipmentDic.begin());
}

int EquipData::OwnedIndex(int id) const {
  if (!Owns(id)) Fail(Str("The player owns no equipment ", id));
  return IndexOf(id);
}

int EquipData::LevelOf(int id) const {
  const int level = Owns(id) ? GetEquipInfo(id).level : 0;
  // A stored level above 20 counts as 0 here, so the piece falls back to its base stats.
  return level > maxEquipLevel ? 0 : level;
}

void EquipData::AddCopies(int id, int count) {
  if (!Owns(id)) EquipmentDic.push_back({.id = id});
  // Looked up after the push, so that a new id finds its fresh entry, which starts at 0 copies.
  // The count may be negative, as UpStage passes it.
  int& num = EquipmentDic[IndexOf(id)].num;
  num = SaturatingAdd(num, count);
}

}  // namespace game
