/*
 * Opens the windows for equipment, items and titles. The three equipment commands first stock the
 * backpack with the same set, of which items 4 and 6 are worn, and then open their window on it.
 */
#include "drive/Show.h"
#include "game/heroes/equipment/EquipData.h"
#include "game/heroes/equipment/EquipInfoWindow.h"
#include "game/heroes/equipment/EquipWearWindow.h"
#include "game/heroes/equipment/ItemInfoWindow.h"
#include "game/player/records/SharedRecords.h"

namespace game {
namespace {

void StockBackpack() {
  // The second argument runs from 2 to 8, so the items differ: id 1 gets 3, id 12 gets 7 and id 27
  // gets 8. Ids 4 and 6 must stay in this list, because they are put on below.
  for (const int id : {1, 2, 3, 4, 6, 12, 15, 20, 27}) EquipData::Instance().AddEquip(id, id % 7 + 2);
  EquipData::Instance().WearEquip(4, CharacterProfession::DW);
  EquipData::Instance().WearEquip(6, CharacterProfession::LB);
}

}  // namespace

DRIVE_SHOW(EquipWindow) {
  StockBackpack();
  UIManager::OpenUIWindow("EquipWindow");
}

DRIVE_SHOW(EquipInfoWindow) {
  StockBackpack();
  UIManager::OpenOrGet<EquipInfoWindow>()->InitEuiqpInfo(4, false);
}

DRIVE_SHOW(EquipWearWindow) {
  StockBackpack();
  UIManager::OpenOrGet<EquipWearWindow>()->InitEquip(4, "1");
}

DRIVE_SHOW(ItemInfoWindow) { UIManager::OpenOrGet<ItemInfoWindow>()->InitItemInfo(UserDataKey::VioletBox); }

DRIVE_SHOW(TitleWindow) {
  for (const char* title : {"A0", "A2", "A5", "A6"}) saved::TitleOwned(title).Set(true);
  UIManager::OpenUIWindow("TitleWindow");
}

}  // namespace game
