/*
 * Shows one owned piece and carries out its buttons. InitEuiqpInfo stores the id, which the Show
 * methods and the click handlers then work on, so it has to run before any of them. A level-up or
 * stage-up changes EquipData and then draws the window again, while wearing, taking off and
 * changing close it. After a change to the equipment, equip::RefreshViews brings the hero views
 * and the open backpack up to date.
 */
#include "game/heroes/equipment/EquipInfoWindow.h"

#include "engine/audio/Audio.h"
#include "game/activities/tasks/DayTaskManager.h"
#include "game/activities/tasks/NewbieActivityManager.h"
#include "game/heroes/equipment/EquipData.h"
#include "game/heroes/equipment/EquipRules.h"
#include "game/heroes/equipment/EquipWearWindow.h"
#include "game/player/NumberHelper.h"
#include "game/player/UserData.h"
#include "game/shell/GameEntry.h"
#include "game/shell/windows/UIManager.h"
#include "game/shop/Products.h"
#include "game/tables/EquipmentTables.h"

namespace game {
namespace {

using Column = ConfigEquipType;

constexpr int kBracerSlot = 4;
constexpr int kFirstSuit = 2;

// A fraction of 0.25 puts 25 in place of the # in the pattern.
std::string WithPercent(const std::string& pattern, float fraction) {
  return Replace(pattern, "#", Str(fraction * 100));
}

}  // namespace

REGISTER_WINDOW(EquipInfoWindow);

void EquipInfoWindow::Bind(Binder& bind) {
  UIWindowBase::Bind(bind);
  BIND_FIELDS(nameText, levelText, fightingCapacityText, infoText, suitText, suitTitle, progressText, upStageText);
  BIND_FIELDS(qualityImage, iconImage, progressImage, UpLevelBtn, Up, upStageFX, wearState, red);
  BIND_PROPERTIES(progressSprite);
  BIND_HANDLERS(OnClickUpLevel, OnClickUpStage, OnClickWear, OnClickTakeOff, OnClickChange);
}

// The piece must be owned, since GetEquipInfo below throws otherwise.
void EquipInfoWindow::InitEuiqpInfo(int id, bool showFX) {
  equipID = id;
  const auto row = DataConfigEquip::Row(id);
  GameEntry::SetEquipIconAndBg(row.Key(), qualityImage, iconImage);
  GameEntry::SetItemNameColor(nameText, row.Int(Column::Quality));
  levelText->SetText(equip::LevelText(equip::LevelOf(id)));
  // The suffix comes from the label set just above, so level 3 adds "+3" to the name and level 0
  // adds nothing.
  nameText->SetText(row[Column::Item] + levelText->GetText());
  fightingCapacityText->SetText(NumberHelper::ToStringScientific(equip::PowerOf(id)));
  ShowCopies();
  ShowDescription();
  ShowBonus();
  // Hidden first, so that it plays anew.
  upStageFX->SetActive(false);
  upStageFX->SetActive(showFX);
  // The shown piece cannot light this itself, as its power is not above its own.
  red->SetActive(equip::HasStrongerSpare(row[Column::Type], equip::PowerOf(id)));
  wearState->SetActive(EquipData::Instance().GetEquipInfo(id).IsWorn());
}

void EquipInfoWindow::ShowCopies() {
  // A piece without levels has no cost and counts as 0 here. It is then not short, yet cannot
  // level up, and so shows "Max".
  const int spare = equip::SpareCopies(equipID), cost = equip::LevelUpCost(equipID).value_or(0);
  const bool isShort = spare < cost;
  const bool isMax = !isShort && !equip::CanLevelUp(equipID);
  progressImage->SetSprite(progressSprite[isShort ? 0 : 1]);
  // With 2 spare copies and a cost of 5 the bar stands at 0.4 and the text reads "2/5". Being
  // short means that the cost is above a spare count of at least 0, so the division never meets a
  // zero.
  progressImage->SetFill(isShort ? static_cast<float>(spare) / static_cast<float>(cost) : 1);
  progressText->SetText(isMax ? "Max" : Str(spare, "/", cost));
  UpLevelBtn->SetActive(!isMax);
  Up->SetActive(equip::CanLevelUp(equipID));
}

void EquipInfoWindow::ShowDescription() {
  const auto row = DataConfigEquip::Row(equipID);
  const int slot = row.Int(Column::Type);
  const EquipData& owned = EquipData::Instance();
  // The text has room for one number: attack for weapons and bracers, life for the other slots.
  const bool attacks = slot == EquipData::kWeaponSlot || slot == kBracerSlot;
  infoText->SetText(
      WithPercent(row[Column::Info], attacks ? owned.GetEquipAddAttack(equipID) : owned.GetEquipAddLife(equipID)));
}

void EquipInfoWindow::ShowBonus() {
  const auto row = DataConfigEquip::Row(equipID);
  // Tested before the suit, so a weapon with an exclusive hero shows that bonus whatever its
  // SuitID. Both cases take their pattern from the same column.
  if (row.Int(Column::Type) == EquipData::kWeaponSlot && row.Int(Column::ExclusiveID) > 0) {
    suitTitle->SetText("武将专属");
    suitText->SetText(WithPercent(row[Column::SuitInfo], EquipData::Instance().GetEquipExclusiveAttack(equipID)));
  } else if (row.Int(Column::SuitID) >= kFirstSuit) {
    suitTitle->SetText("套装属性");
    suitText->SetText(WithPercent(row[Column::SuitInfo], EquipData::Instance().GetEquipSuitLife(equipID)));
  } else {
    suitTitle->SetText("");
    suitText->SetText("");
  }
  // The title's parent is hidden along with an empty title, so that no bare frame remains.
  suitTitle->GetNode().Parent()->SetActive(!suitTitle->GetText().empty());
}

void EquipInfoWindow::OnClickUpLevel() {
  // UPLevel returns silently when it cannot pay, so without this test the sound, the effect and
  // the task progress would come for nothing. The two agree: spare copies of at least the cost
  // mean num - 1 >= cost, which is num > cost.
  if (!equip::CanLevelUp(equipID)) return UIManager::OpenTip("碎片不足");
  Audio::Play("EquipUpStage");
  EquipData::Instance().UPLevel(equipID);
  InitEuiqpInfo(equipID, true);
  equip::RefreshViews();
  DayTaskManager::Instance().AddTaskProgress(DayTaskKey::A5, 1);
  NewbieActivityManager::Instance().AddTaskProgress(NewbieTaskKey::T7, 1);
}

void EquipInfoWindow::OnClickUpStage() {
  const int copies = DataConfigEquip::Row(equipID).Int(Column::LevelUpEquip);
  const int price = ParseInt(upStageText->GetText());
  if (!equip::HasNextStage(equipID)) return UIManager::OpenTip("已是最高品质");
  if (!CheckDiamonds(price)) return;
  // Counts every copy, not just the spare ones, so a stage-up may use up the piece itself. The
  // tests all stand before the diamonds are taken.
  if (EquipData::Instance().GetEquipInfo(equipID).num < copies)
    return UIManager::OpenTip(Str("进阶需要", copies, "件相同装备"));
  Audio::Play("OpenBox");
  UserData::DelDiamond(price, ConsumeWay::EquipUpStage);
  UpStage(copies);
  equip::RefreshViews();
  // The next stage has the next id, as HasNextStage has confirmed. UpStage has made it owned by
  // now, which InitEuiqpInfo needs.
  InitEuiqpInfo(equipID + 1, true);
}

// Whoever wore the piece, its successor goes to the viewed hero.
void EquipInfoWindow::UpStage(int copies) {
  EquipData& owned = EquipData::Instance();
  // Read before TakeOffEquip resets it.
  const bool wasWorn = owned.GetEquipInfo(equipID).state != EquipEntry::kNone;
  // The old entry outlives its last copy, so without this it would still count as worn with 0
  // copies left.
  if (wasWorn) owned.TakeOffEquip(equipID);
  owned.UpStage(equipID, copies, equipID + 1);
  // Comes after the trade, because only an owned piece can be worn.
  if (wasWorn) equip::PutOn(equipID + 1);
}

void EquipInfoWindow::OnClickWear() {
  Audio::Play("Equip");
  equip::PutOn(equipID);
  equip::RefreshViews();
  OnClickClose();
}

void EquipInfoWindow::OnClickTakeOff() {
  Audio::Play("EquipTakOff");
  EquipData::Instance().TakeOffEquip(equipID);
  equip::RefreshViews();
  OnClickClose();
}

void EquipInfoWindow::OnClickChange() {
  Audio::Play("Equip");
  OnClickClose();
  // The list passes this id to its rows as the piece to take off once another is chosen.
  UIManager::OpenOrGet<EquipWearWindow>()->InitEquip(equipID, DataConfigEquip::Row(equipID)[Column::Type]);
}

}  // namespace game
