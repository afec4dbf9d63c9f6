/*
 * Lists the titles the player owns and lets one be worn. The worn title lives in a saved record,
 * not in the window: a clicked cell writes its name there and asks the window to refresh,
 * whereupon the cells compare themselves with the record again and the mark moves. The home screen
 * and the rank manager hear of the choice when the window closes.
 */
#include "game/heroes/TitleWindow.h"

#include "game/activities/ranks/RankManager.h"
#include "game/lobby/home/Main.h"
#include "game/player/records/SharedRecords.h"
#include "game/tables/PlayerTables.h"

namespace game {

/// One title that the player has earned.
class TitleItem final : public Component {
 public:
  void Bind(Binder& bind) override;
  void InitItem(TitleKey key, const Ref<TitleWindow>& parent);
  void ShowChoice() { select->SetActive(NameOf(m_key) == saved::WornTitle().Get()); }
  void OnClickItem();

 private:
  Ref<Text> name;
  Ref<Image> icon;
  Ref<Node> select, tag1, tag2;
  TitleKey m_key = TitleKey::A0;
  Ref<TitleWindow> m_parent;
};

REGISTER_COMPONENT(TitleItem);
REGISTER_WINDOW(TitleWindow);

void TitleItem::Bind(Binder& bind) {
  BIND_FIELDS(name, icon, select, tag1, tag2);
  BIND_HANDLERS(OnClickItem);
}

void TitleItem::InitItem(TitleKey key, const Ref<TitleWindow>& parent) {
  m_key = key;
  m_parent = parent;
  const auto row = DataTitle::Row(key);
  name->SetText(row[TitleType::Name]);
  icon->SetSprite("UI/TitleWindow/" + row[TitleType::Icon]);
  tag1->SetActive(row.Int(TitleType::Type) == 1);
  tag2->SetActive(row.Int(TitleType::Type) == 2);
  ShowChoice();
}

void TitleItem::OnClickItem() {
  // The record must be written before the refresh, because ShowChoice reads it to decide which
  // cell is marked.
  saved::WornTitle().Set(NameOf(m_key));
  m_parent->RefreshItem();
}

void TitleWindow::Bind(Binder& bind) {
  UIWindowBase::Bind(bind);
  BIND_FIELDS(scrollParent, itemObj);
}

void TitleWindow::OnOpen() {
  List<TitleKey> earned;
  for (const TitleKey key : MembersOf<TitleKey>()) {
    // Inserting at the front reverses the order of the walk: titles met as a, b, c are shown as c,
    // b, a.
    if (saved::TitleOwned(NameOf(key)).Get()) earned.insert(earned.begin(), key);
  }
  FillCells<TitleItem>(scrollParent, itemObj, earned.Count(),
                       [&](TitleItem& cell, int index) { cell.InitItem(earned[index], this); });
}

void TitleWindow::RefreshItem() {
  for (const auto& cell : scrollParent->GetAllInChildren<TitleItem>()) cell->ShowChoice();
}

void TitleWindow::OnClose() {
  if (Main::Instance) Main::Instance->RefreshTitle();
  RankManager::Instance().SendServerData("称号变更");
}

}  // namespace game
