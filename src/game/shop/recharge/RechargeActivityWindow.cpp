/*
 * Runs the recharge events window: tabs of tasks by kind, an exchange page and a track of titles
 * earned by total recharge. RefreshView and OnClickExchangeTab hide all the parts before showing
 * their own, so one page is visible at a time. RechargeManager holds the task states and the
 * total, and the red marks are recomputed from it at each redraw. Progress towards a title is not
 * stored here but found from the titles that the player owns.
 */
#include "game/shop/recharge/RechargeActivityWindow.h"

#include "game/activities/ranks/RankManager.h"
#include "game/player/rewards/GrantTitle.h"
#include "game/services/analytics/DataPlayer.h"
#include "game/services/analytics/SensorsManager.h"
#include "game/shell/widgets/Tabs.h"
#include "game/shell/windows/UIManager.h"
#include "game/shop/recharge/RechargeRows.h"
#include "game/tables/ActivityTables.h"
#include "game/tables/PlayerTables.h"

namespace game {
namespace {

struct Tab {
  RechargeActivityKey firstKey;
  const char* reportName;
};
/// By kind.
const List<Tab> kTabs = {{RechargeActivityKey::A1, "超值活动-单笔充值"},
                         {RechargeActivityKey::B1, "超值活动-单日累充"},
                         {RechargeActivityKey::C1, "超值活动-累计累充"},
                         {RechargeActivityKey::D1, "超值活动-单日广告"}};

RechargeManager& Recharge() { return RechargeManager::Instance(); }

// A kind's keys start from the first key of its tab, and the manager says how many there are.
List<RechargeActivityKey> KeysOf(int kind) {
  return Recharge().GetKeyList(ValueOf(kTabs[kind].firstKey), Recharge().GetActivityCount(kind));
}

/// The first milestone whose title the player lacks.
std::optional<DataRechargeTotal::RowType> NextMilestone() {
  for (const auto& row : DataRechargeTotal::Rows()) {
    // Goes by ownership alone, in table order, so the result may be a milestone that is not
    // reached yet. An empty result means that all the titles are owned.
    if (!saved::TitleOwned(row[RechargeTotalType::TitleID]).Get()) return row;
  }
  return std::nullopt;
}

bool IsReached(const std::optional<DataRechargeTotal::RowType>& milestone) {
  // No milestone left counts as not reached, which also keeps the claim button hidden at the end
  // of the track.
  return milestone && Recharge().GetTotalRecharge() >= milestone->Int(RechargeTotalType::Amount);
}

}  // namespace

REGISTER_WINDOW(RechargeActivityWindow);

void RechargeActivityWindow::Bind(Binder& bind) {
  UIWindowBase::Bind(bind);
  BIND_FIELDS(tabs, itemObj, exchangeObj, scrollParent1, scrollParent2, exchangeParent, scroll, panel, exchange,
              tipImage, timeTxt, btn1, btn2, exchangeRed, red, numTxt, proTxt, titleName, slider, titleIcon);
  BIND_HANDLERS(OnClickTab, OnClickExchangeTab, GetTitle, OnClickTipsBtn, OnClickCloseBtn);
}

void RechargeActivityWindow::OnOpen() {
  constexpr int kFirstTab = RechargeManager::kLifetimeTotal;
  // Has to be tested before SetTabSelect selects the tab. If it is already on, opening the window
  // is not reported as a click.
  if (!tabs->tabGroups[kFirstTab]->isOn) SensorsManager::Instance().ClickActivity(kTabs[kFirstTab].reportName);
  tabs->SetTabSelect(kFirstTab);
  RefreshView(kFirstTab);
  ScrollToTop(scrollParent2);
  RefreshProgress();
}

void RechargeActivityWindow::OnClickTab(int kind) {
  RefreshView(kind);
  ScrollToTop(scrollParent1);
  SensorsManager::Instance().ClickActivity(kTabs[kind].reportName);
}

void RechargeActivityWindow::RefreshView(int kind) {
  if (!kTabs.HasIndex(kind)) return;
  const bool isLifetime = kind == RechargeManager::kLifetimeTotal;
  const List<RechargeActivityKey> keys = KeysOf(kind);
  // The lifetime tasks have a list of their own, in the panel with the title track; the other
  // kinds share one list, which is refilled on each change of tab.
  FillCells<ActivityItem>(isLifetime ? scrollParent2 : scrollParent1, itemObj, keys.Count(),
                          [&](ActivityItem& row, int index) { row.InitItem(keys[index], this); });
  RefreshTabRed();
  // Comes before the parts are shown, as it also hides the time text and an open tip.
  HideAll();
  (isLifetime ? panel : scroll)->SetActive(true);
  // Only these two kinds show the time text.
  timeTxt->SetActive(kind == RechargeManager::kSinglePayment || kind == RechargeManager::kDailyTotal);
}

void RechargeActivityWindow::OnClickExchangeTab() {
  HideAll();
  exchange->SetActive(true);
  RefreshExchange();
}

// Also renews the red marks, since an exchange can change what is still available.
void RechargeActivityWindow::RefreshExchange() {
  FillCells<DuihuanItem>(exchangeParent, exchangeObj, DataActivityKongming::RowCount(),
                         [this](DuihuanItem& row, int index) { row.InitItem(index, this); });
  RefreshTabRed();
}

void RechargeActivityWindow::HideAll() {
  for (const Ref<Node>& part : {scroll, panel, timeTxt, exchange, tipImage}) part->SetActive(false);
}

void RechargeActivityWindow::RefreshTabRed() {
  const auto isClaimable = [](RechargeActivityKey key) {
    return Recharge().GetActivityItemState(key) == RechargeManager::kClaimable;
  };
  // A tab is marked as soon as one of its tasks can be claimed. The exchange page has no keys in
  // kTabs, so its mark comes from a separate check.
  for (int kind = 0; kind < kTabs.Count(); ++kind) red[kind]->SetActive(std::ranges::any_of(KeysOf(kind), isClaimable));
  exchangeRed->SetActive(Recharge().GetKmRed());
}

void RechargeActivityWindow::RefreshProgress() {
  const int total = Recharge().GetTotalRecharge();
  const auto next = NextMilestone();
  numTxt->SetText(Str("已充值", total, "元"));
  // With all the titles owned, the bar measures against the last milestone, so the table needs at
  // least one row.
  ShowProgress(slider, proTxt, total, next.value_or(DataRechargeTotal::Rows().back()).Int(RechargeTotalType::Amount));
  // Exactly one of the two buttons shows. With a total of 80 and a next milestone at 100 it is
  // btn1; from 100 on it is btn2.
  btn1->SetActive(!IsReached(next));
  btn2->SetActive(IsReached(next));

  // The name and icon belong to the title that the player wears, not to the next milestone.
  const auto worn = DataTitle::Row(saved::WornTitle().Get());
  titleName->SetText(worn[TitleType::Name]);
  titleIcon->SetSprite("UI/TitleWindow/" + worn[TitleType::Icon]);
}

// Grants one title per click, the earliest in the table first. If a total of 500 covered
// milestones at 100 and 300, it would take two clicks.
void RechargeActivityWindow::GetTitle() {
  const auto milestone = NextMilestone();
  // Checked again at the click, as the button only shows the state of the last redraw.
  if (!milestone || !IsReached(milestone)) return;
  const std::string title = (*milestone)[RechargeTotalType::TitleID], name = DataTitle::Row(title)[TitleType::Name];
  GrantTitle(title);
  // Has to follow the grant: once the title is owned, NextMilestone moves on and the bar shows the
  // next goal.
  RefreshProgress();
  DataPlayer::Instance().Event("fii_title", "fill_point", name);
  SensorsManager::Instance().RechargeGetTitle(name);
  RankManager::Instance().SendServerData("获得称号");
}

void RechargeActivityWindow::OnClickTipsBtn() { tipImage->SetActive(!tipImage->IsActive()); }

void RechargeActivityWindow::OnClickCloseBtn() {
  // Claims made in this window can change the red mark outside it, so that mark is renewed on the
  // way out.
  Recharge().RefreshRed();
  OnClickClose();
}

}  // namespace game
