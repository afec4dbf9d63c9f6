#pragma once

#include "game/heroes/equipment/EquipBtn.h"
#include "game/heroes/equipment/EquipData.h"
#include "game/heroes/roster/HeroCard.h"
#include "game/heroes/roster/Roster.h"

namespace game {

/// Fills the four slot buttons with what the hero wears.
inline void ShowWornEquipment(const List<Ref<EquipBtn>>& buttons, CharacterProfession hero) {
  const auto worn = EquipData::Instance().GetHeroEquip(hero);
  for (int position = 1; position <= EquipData::kSlots; ++position) {
    buttons[position - 1]->InitEquiBtn(worn.contains(position) ? worn.at(position) : EquipEntry::kNone, false, 0);
  }
}

/// Shows the vice in that slot on the card, or hides the card.
inline void ShowVice(HeroCard& card, CharacterProfession lord, int slot) {
  const auto vice = Roster::ViceOf(lord, slot);
  card.SetActive(vice.has_value());
  if (vice) card.InitHero(*vice);
}

}  // namespace game
