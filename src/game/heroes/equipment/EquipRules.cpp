/*
 * Answers the questions that several equipment views share, and puts pieces on the viewed hero. It
 * keeps no state: the answers come from EquipData and the tables at each call. Code that changes
 * equipment calls RefreshViews afterwards, as the views do not follow the data by themselves.
 */
#include "game/heroes/equipment/EquipRules.h"

#include "game/heroes/equipment/EquipData.h"
#include "game/heroes/equipment/EquipWindow.h"
#include "game/heroes/roster/General.h"
#include "game/heroes/roster/LevelSceneHeroWindow.h"
#include "game/player/UserData.h"
#include "game/tables/EquipmentTables.h"

namespace game::equip {

int LevelOf(int id) { return EquipData::Instance().GetEquipDataByKey(id, "level"); }

std::string LevelText(int level) { return level == 0 ? "" : Str("+", level); }

float PowerOf(int id) {
  return EquipData::Instance().GetEquipFightingCapacity(id) + EquipData::Instance().GetExclusiveFightingCapacity(id);
}

// 4 copies leave 3 spare. With 0 copies, or a piece that is not owned, the result is 0 and not -1.
int SpareCopies(int id) { return std::max(EquipData::Instance().GetEquipDataByKey(id, "num") - 1, 0); }

std::optional<int> LevelUpCost(int id) {
  if (!DataEquipLevel::HasRow(id)) return {};
  // Capped at level 20, so a piece at the top still reports the cost of its last level.
  return ParseInt(DataEquipLevel::Row(id)[Str("level", std::min(LevelOf(id) + 1, EquipData::maxEquipLevel))]);
}

bool CanLevelUp(int id) {
  const auto cost = LevelUpCost(id);
  return cost && LevelOf(id) < EquipData::maxEquipLevel && SpareCopies(id) >= *cost;
}

bool HasNextStage(int id) {
  if (!DataEquipLevel::HasRow(id + 1)) return false;
  const auto row = DataConfigEquip::Row(id), next = DataConfigEquip::Row(id + 1);
  // The next id may belong to another kind of piece, so the slot must match and the quality must
  // rise.
  return next[ConfigEquipType::Type] == row[ConfigEquipType::Type] &&
         next.Int(ConfigEquipType::Quality) > row.Int(ConfigEquipType::Quality);
}

bool HasStrongerSpare(const std::string& slot, float power) {
  return std::ranges::any_of(EquipData::Instance().EquipmentDic, [&](const EquipEntry& entry) {
    // A worn piece is passed over whoever wears it, even if it has further copies.
    return entry.num > 0 && !entry.IsWorn() && DataConfigEquip::Row(entry.id)[ConfigEquipType::Type] == slot &&
           PowerOf(entry.id) > power;
  });
}

int ViewedHero() { return ValueOf(General::Instance ? General::Instance->nowSelcetHero : UserData::GetSelectHero()); }

void PutOn(int id) {
  EquipData& owned = EquipData::Instance();
  const int slot = DataConfigEquip::Row(id).Int(ConfigEquipType::Type);
  // Walks a snapshot, because TakeOffEquip edits the list meanwhile. Wearing comes last, or the
  // loop would take the new piece off again.
  for (const EquipEntry& entry : owned.EquipmentDic.Snapshot()) {
    if (entry.heroId == ViewedHero() && entry.pos == slot) owned.TakeOffEquip(entry.id);
  }
  owned.WearEquip(id, ProfessionOf(ViewedHero()));
}

void RefreshViews() {
  if (General::Instance) General::Instance->RefreshEquip();
  if (LevelSceneHeroWindow::Instance) LevelSceneHeroWindow::Instance->RefreshEquip();
  // A closed backpack can wait, since opening it builds its cells anew.
  if (EquipWindow::Instance && EquipWindow::Instance->IsOpen()) EquipWindow::Instance->InitEquip();
}

}  // namespace game::equip
