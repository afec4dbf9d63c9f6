/*
 * Pays the daily boxes through popups. The base class owns the sequence: on a tap it asks
 * DayTaskManager whether the box can open, calls the derived Grant, marks the box opened, runs the
 * callback and closes. The derived windows differ only in what they show and grant. In the choice
 * window a tapped cell calls back RefreshSelectItem, which sets the hero that Grant later pays.
 */
#include "game/activities/tasks/DayTaskBoxWindows.h"

#include "game/activities/tasks/DayTaskManager.h"
#include "game/heroes/followers/SoldierMgr.h"
#include "game/heroes/roster/Roster.h"
#include "game/player/UserData.h"
#include "game/player/rewards/RewardItem.h"
#include "game/shell/GameEntry.h"
#include "game/shell/windows/UIManager.h"

namespace game {

REGISTER_WINDOW(DayTaskRewardWindow);
REGISTER_WINDOW(DayTaskOptionalWindow);
REGISTER_COMPONENT(DayTaskOptionalItem);

void DayTaskBoxWindow::Bind(Binder& bind) {
  UIWindowBase::Bind(bind);
  BIND_HANDLERS(OnClickGetBtn);
}

// Call this each time the popup is opened for a box: without it, the payment would go by the
// previous index, or by box 0.
void DayTaskBoxWindow::SetCallback(int boxIndex, Action action) {
  box = boxIndex;
  callback = std::move(action);
}

void DayTaskBoxWindow::OnClickGetBtn() {
  // Asked at the moment of the tap, since the day may have been reset while the popup was open.
  // When refused, the popup just closes.
  if (auto& tasks = DayTaskManager::Instance(); tasks.CanOpenBox(box)) {
    Grant();
    tasks.SetBoxState(box, DayTaskManager::kBoxOpened);
    if (callback) callback();
  }
  OnClickClose();
}

void DayTaskRewardWindow::Bind(Binder& bind) {
  DayTaskBoxWindow::Bind(bind);
  BIND_FIELDS(rewardItem);
}

void DayTaskRewardWindow::InitView(const RewardStruct& shown) {
  // The copy that is kept here is what Grant pays, so the payment matches what was shown.
  reward = shown;
  rewardItem->InitReward(reward);
  rewardItem->SetInfoName("");
}

void DayTaskRewardWindow::Grant() { UserData::AddReward(reward, OutputWay::DayTask); }

void DayTaskOptionalWindow::Bind(Binder& bind) {
  DayTaskBoxWindow::Bind(bind);
  BIND_FIELDS(normalItem, greyItem, parent, getBtn, greyBtn);
}

void DayTaskOptionalWindow::OnOpen() {
  List<CharacterProfession> unlocked, locked;
  for (const auto hero : Professions(kFirstHero, ValueOf(CharacterProfession::ZhouYu))) {
    (UserData::GetHeroUnlock(hero) == 1 ? unlocked : locked).push_back(hero);
  }
  // Only the unlocked heroes are sorted; the locked ones follow in the order of the range.
  Roster::SortByQuality(unlocked);
  parent->DestroyChildren();
  // The list points at the cells just destroyed, so it is emptied along with them.
  itemList.clear();
  for (const auto hero : unlocked) itemList.push_back(AddCell(normalItem, hero));
  // Locked cells stay out of itemList, so changing the selection does not touch them.
  for (const auto hero : locked) AddCell(greyItem, hero);
  // Each opening drops the earlier pick.
  RefreshSelectItem({});
}

Ref<DayTaskOptionalItem> DayTaskOptionalWindow::AddCell(const Prefab& cell, CharacterProfession hero) {
  const auto item = cell.Instantiate<DayTaskOptionalItem>(parent);
  item->InitItem(hero, this);
  return item;
}

void DayTaskOptionalWindow::RefreshSelectItem(CharacterProfession profession) {
  currentSelect = profession;
  for (const auto& item : itemList) item->SetSelect(item->m_profession == profession);
  // Grant pays currentSelect without a check of its own, so the claim button must show only while
  // a hero is selected.
  getBtn->SetActive(IsHero(profession));
  greyBtn->SetActive(!IsHero(profession));
}

void DayTaskOptionalWindow::Grant() {
  UserData::AddHeroDebris(currentSelect, 1, OutputWay::DayTask);
  UIManager::OpenTip(Str("获得", SoldierMgr::GetName(currentSelect), "碎片x1"));
}

void DayTaskOptionalItem::Bind(Binder& bind) {
  BIND_FIELDS(icon, qualityBg, itemName);
  // The mark and the tap handler are optional because the grey cell uses this same component
  // without them.
  BIND_OPTIONAL_FIELDS(select);
  BIND_OPTIONAL_HANDLERS(OnClickItem);
}

void DayTaskOptionalItem::InitItem(CharacterProfession profession, const Ref<DayTaskOptionalWindow>& parent) {
  m_profession = profession;
  m_parent = parent;
  icon->SetSprite(GameEntry::GetDebrisIcon(profession));
  itemName->SetText(SoldierMgr::GetName(profession));
  // No selection mark means a locked cell, which gets neither the quality frame nor the name
  // colour.
  if (!select) return;
  qualityBg->SetSprite(Str("LevelScene/kapai_quality_", Roster::QualityOf(profession)));
  GameEntry::SetHeroNameColor(itemName, Roster::QualityOf(profession));
}

void DayTaskOptionalItem::SetSelect(bool isSelected) {
  if (select) select->SetActive(isSelected);
}

}  // namespace game
