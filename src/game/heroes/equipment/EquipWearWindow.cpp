/*
 * Lists the owned pieces for one slot and puts the chosen one on the viewed hero. The window makes
 * a row for each piece and gives it the id of the piece to be replaced. A click on a row takes
 * that piece off, puts the new one on, refreshes the views and closes the window.
 */
#include "game/heroes/equipment/EquipWearWindow.h"

#include "engine/audio/Audio.h"
#include "game/heroes/equipment/EquipData.h"
#include "game/heroes/equipment/EquipRules.h"
#include "game/player/NumberHelper.h"
#include "game/shell/GameEntry.h"
#include "game/shell/windows/UIManager.h"
#include "game/tables/EquipmentTables.h"

namespace game {

REGISTER_COMPONENT(EquipWearInfoItem);
REGISTER_WINDOW(EquipWearWindow);

void EquipWearInfoItem::Bind(Binder& bind) {
  BIND_FIELDS(nameText, levelText, fightingCapacityText, iconBg, icon, okBtn, wearBtn, changeBtn, up);
  BIND_HANDLERS(OnClickWearEquip);
}

void EquipWearInfoItem::InitEquip(int id, int replacedId) {
  equipID = id;
  currentID = replacedId;
  GameEntry::SetEquipIconAndBg(Str("A", id), iconBg, icon);
  nameText->SetText(DataConfigEquip::Row(id)[ConfigEquipType::Item]);
  levelText->SetText(equip::LevelText(equip::LevelOf(id)));
  const int wearer = EquipData::Instance().GetEquipInfo(id).heroId;
  okBtn->SetActive(wearer == equip::ViewedHero());
  wearBtn->SetActive(wearer == EquipEntry::kNone);
  // What is left once the viewed hero and nobody are ruled out: another hero wears the piece.
  changeBtn->SetActive(!okBtn->IsActive() && !wearBtn->IsActive());
  fightingCapacityText->SetText(NumberHelper::ToStringScientific(equip::PowerOf(id)));
  up->SetActive(equip::CanLevelUp(id));
}

void EquipWearInfoItem::OnClickWearEquip() {
  // An empty slot passes -1, which TakeOffEquip would fail on as an id that is not owned.
  if (currentID != EquipEntry::kNone) EquipData::Instance().TakeOffEquip(currentID);
  Audio::Play("Equip");
  equip::PutOn(equipID);
  equip::RefreshViews();
  UIManager::CloseUIWindow<EquipWearWindow>();
}

void EquipWearWindow::Bind(Binder& bind) {
  UIWindowBase::Bind(bind);
  BIND_FIELDS(equipPrefab, equipPrefabParTra, noEquipObj);
}

void EquipWearWindow::InitEquip(int replacedId, const std::string& slot) {
  // The old rows go first, so that the count at the end speaks for this slot alone.
  equipPrefabParTra->DestroyChildren();
  for (const EquipEntry& entry : EquipData::Instance().GetBackpackEquip()) {
    // Entries stay in the list at 0 copies, for instance after a stage-up, and must not be
    // offered.
    if (entry.num < 1 || DataConfigEquip::Row(entry.id)[ConfigEquipType::Type] != slot) continue;
    equipPrefab.Instantiate<EquipWearInfoItem>(equipPrefabParTra)->InitEquip(entry.id, replacedId);
  }
  noEquipObj->SetActive(equipPrefabParTra->ChildCount() == 0);
}

}  // namespace game
