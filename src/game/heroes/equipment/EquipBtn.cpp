/*
 * Draws one equipment slot and opens the window that fits its state. InitEquiBtn decides what is
 * drawn and leaves behind the id, the show-only flag and the level text that OnClickEquip later
 * reads. A filled slot leads to the details of its piece, an empty one to the list of pieces for
 * the slot, and an empty show-only slot to nothing.
 */
#include "game/heroes/equipment/EquipBtn.h"

#include "engine/audio/Audio.h"
#include "game/activities/ranks/RankEquipInfoWindow.h"
#include "game/heroes/equipment/EquipInfoWindow.h"
#include "game/heroes/equipment/EquipRules.h"
#include "game/heroes/equipment/EquipWearWindow.h"
#include "game/shell/GameEntry.h"
#include "game/shell/windows/UIManager.h"

namespace game {

REGISTER_COMPONENT(EquipBtn);

void EquipBtn::Bind(Binder& bind) {
  BIND_FIELDS(bg, nomal, icon, levelText, red, up);
  BIND_PROPERTIES(equipType);
  BIND_HANDLERS(OnClickEquip);
}

void EquipBtn::InitEquiBtn(int id, bool onlyShow, int level) {
  equipID = id;
  m_onlyShow = onlyShow;
  const bool isFilled = id > 0;
  icon->SetActive(isFilled);
  nomal->SetActive(!isFilled);
  if (isFilled) {
    GameEntry::SetEquipIconAndBg(Str("A", id), bg, icon);
    levelText->SetText(equip::LevelText(onlyShow ? level : equip::LevelOf(id)));
  } else {
    bg->SetSprite("LevelScene/hero_panle_equip");
    levelText->SetText("");
  }
  up->SetActive(!onlyShow && isFilled && equip::CanLevelUp(id));
  // Set after up, whose state it reads, so the two marks exclude each other. An empty slot
  // compares against power 0.
  red->SetActive(!onlyShow && !up->IsActive() && equip::HasStrongerSpare(equipType, isFilled ? equip::PowerOf(id) : 0));
}

void EquipBtn::OnClickEquip() {
  Audio::Play("button");
  if (m_onlyShow) {
    // The given level is kept nowhere but in the label, so it is read back from there.
    if (equipID > 0) UIManager::OpenOrGet<RankEquipInfoWindow>()->InitEuiqpInfo(equipID, levelText->GetText());
  } else if (equipID > 0) {
    UIManager::OpenOrGet<EquipInfoWindow>()->InitEuiqpInfo(equipID, false);
  } else {
    UIManager::OpenOrGet<EquipWearWindow>()->InitEquip(kEmpty, equipType);
  }
}

}  // namespace game
