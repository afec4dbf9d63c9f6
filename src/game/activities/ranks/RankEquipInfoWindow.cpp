/*
 * Fills a popup with one piece of equipment, working out the bonus in its description from the
 * table row and the level text.
 */
#include "game/activities/ranks/RankEquipInfoWindow.h"

#include "game/player/NumberHelper.h"
#include "game/shell/GameEntry.h"
#include "game/tables/EquipmentTables.h"

namespace game {
namespace {

enum Slot { kWeapon = 1, kHelmet, kArmour, kBracer };

// Puts the bonus at `level` into the row's text in place of "#", as a percentage. Weapons and
// bracers use the attack columns, helmets and armour the life columns; another slot gives an empty
// text. A base of 0.25 with 0.125 a level makes 0.5 at level 2, shown as 50.
std::string InfoAtLevel(const DataConfigEquip::RowType& row, int level) {
  using enum ConfigEquipType;
  const int slot = row.Int(Type);
  if (slot < kWeapon || slot > kBracer) return "";
  const bool isAttack = slot == kWeapon || slot == kBracer;
  const float bonus =
      row.Float(isAttack ? Attack : Life) + row.Float(isAttack ? AttackUp : LifeUp) * static_cast<float>(level);
  return Replace(row[Info], "#", Str(bonus * 100));
}

}  // namespace

REGISTER_WINDOW(RankEquipInfoWindow);

void RankEquipInfoWindow::Bind(Binder& bind) {
  UIWindowBase::Bind(bind);
  BIND_FIELDS(nameText, infoText, qualityImage, iconImage, level);
}

void RankEquipInfoWindow::InitEuiqpInfo(int equipID, const std::string& levelText) {
  const auto row = DataConfigEquip::Row(equipID);
  GameEntry::SetItemNameColor(nameText, row.Int(ConfigEquipType::Quality));
  nameText->SetText(row[ConfigEquipType::Item] + levelText);
  GameEntry::SetEquipIconAndBg(row.Key(), qualityImage, iconImage);
  level->SetText(levelText);
  // "+12" becomes 12, and an empty text counts as level 0 without being parsed.
  infoText->SetText(InfoAtLevel(row, levelText.empty() ? 0 : NumberHelper::ToInteger(Replace(levelText, "+", ""))));
}

}  // namespace game
