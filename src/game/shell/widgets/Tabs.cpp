/*
 * Clicking a tab that belongs to a group lights it and darkens the others, while a tab with no
 * group toggles itself.
 */
#include "game/shell/widgets/Tabs.h"

namespace game {

REGISTER_COMPONENT(TabSelect);
REGISTER_COMPONENT(TabGroup);

void TabSelect::Bind(Binder& bind) {
  BIND_FIELDS(normal, select);
  BIND_PROPERTIES(isOn);
  bind.Signal("onSelect", m_OnSelect);
}

void TabSelect::OnPointerClick(const PointerEvent&) {
  tabGroup ? tabGroup->SetTabState(this) : SetState(!isOn);
  // Fired after the looks have changed, so listeners already see the new `isOn`.
  m_OnSelect();
}

void TabSelect::SetState(bool isSelect) {
  isOn = isSelect;
  normal->SetActive(!isOn);
  select->SetActive(isOn);
}

void TabGroup::OnCreated() {
  Ref<TabSelect> firstOn;
  for (const auto& child : GetNode().Children()) {
    const auto tab = child->Get<TabSelect>();
    if (!tab) continue;
    tab->tabGroup = this;
    tabGroups.push_back(tab);
    if (tab->isOn && !firstOn) firstOn = tab;
  }
  // If no tab starts on, `firstOn` is null and matches none, so all go dark.
  SetTabState(firstOn);
}

void TabGroup::SetTabSelect(int index) {
  // With three tabs, -1 deselects all and 3 is ignored.
  if (index < tabGroups.Count()) SetTabState(index >= 0 ? tabGroups[index] : nullptr);
}

void TabGroup::SetTabState(const Ref<TabSelect>& select) {
  for (const auto& tab : tabGroups) tab->SetState(tab == select);
}

}  // namespace game
