/*
 * Fills the rows of the recharge window and carries out their clicks. InitItem copies the table
 * row and the saved progress into the widgets and remembers the key or index with the parent
 * window, so it has to run before a click. The click handlers look the table row up again and test
 * the saved values before paying. A claim pays the rewards, marks the task claimed and reports it;
 * an exchange takes lanterns, pays and counts the trade. Both then refresh the window.
 */
#include "game/shop/recharge/RechargeRows.h"

#include "game/player/UserData.h"
#include "game/player/rewards/RewardItem.h"
#include "game/player/rewards/TableRewards.h"
#include "game/services/analytics/DataPlayer.h"
#include "game/services/analytics/SensorsManager.h"
#include "game/shell/windows/UIManager.h"
#include "game/shop/recharge/RechargeActivityWindow.h"
#include "game/tables/ActivityTables.h"

namespace game {
namespace {

using Task = DataRechargeActivity::RowType;
using Column = RechargeActivityType;
using OfferColumn = ActivityKongmingType;

const Saved<int> kAdRewardsTaken{"RechargeActivity", "TotalGetAdReward"};

RechargeManager& Recharge() { return RechargeManager::Instance(); }

RewardList RewardsOf(const Task& task) {
  RewardList rewards;
  const auto add = [&](RewardType type, const std::string& id, Column count) {
    // A cell of "0" stands for no reward, so an entry needs both an id and a count other than "0".
    // A task with CoinsNum 500 and zeros elsewhere yields one entry.
    if (id != "0" && task[count] != "0") rewards.emplace_back(id, task.Int(count), type);
  };
  add(RewardType::Item, "A1001", Column::CoinsNum);
  add(RewardType::Item, "A1002", Column::GemNum);
  add(RewardType::Item, task[Column::ItemId], Column::ItemNum);
  add(RewardType::Hero, task[Column::HeroId], Column::HeroNum);
  return rewards;
}

int ProgressOf(int kind) {
  if (kind == RechargeManager::kDailyAds) return UserData::GetTodayShowADCount();
  // The last branch also serves single payments; their number goes unseen because InitItem hides
  // the parent of the progress text.
  return kind == RechargeManager::kDailyTotal ? Recharge().GetTodayRecharge() : Recharge().GetTotalRecharge();
}

void ReportClaim(const Task& task, int kind) {
  DataPlayer& log = DataPlayer::Instance();
  SensorsManager& sensors = SensorsManager::Instance();
  const std::string& title = task[Column::RechargeTitle];
  if (kind == RechargeManager::kSinglePayment) {
    log.RechargeGetEvent("single_recharge", "single_level", title);
    sensors.RechargeGetSingleReward(task.Key());
  } else if (kind == RechargeManager::kDailyTotal) {
    log.RechargeGetEvent("day_recharge", "day_level", title, "day_amount", ProgressOf(kind));
    sensors.RechargeGetDayReward(task.Key());
  } else if (kind == RechargeManager::kLifetimeTotal) {
    log.RechargeGetEvent("fill_award", "fill_level", title, "fill_amount", ProgressOf(kind));
    sensors.RechargeGetTotalReward(task.Key());
  } else {
    // Raised before it is reported, so the first ad claim is sent as 1.
    kAdRewardsTaken.Add(1);
    log.RechargeGetEvent("day_ad", "day_ad_count", Str(kAdRewardsTaken.Get()), "day_ad_amount", ProgressOf(kind));
    sensors.RechargeGetTodayAdReward(kAdRewardsTaken.Get());
  }
}

}  // namespace

REGISTER_COMPONENT(ActivityItem);
REGISTER_COMPONENT(DuihuanItem);

void ActivityItem::Bind(Binder& bind) {
  ClaimRow::Bind(bind);
  BIND_FIELDS(rewardParent);
}

void ActivityItem::InitItem(RechargeActivityKey key, const Ref<RechargeActivityWindow>& window) {
  m_key = key;
  m_parent = window;
  const Task task = RechargeManager::RowOf(key);
  const int kind = task.Int(Column::ActivityType);
  titleText->SetText(task[Column::RechargeTitle]);
  // The cast keeps the number, so ClaimState has to list its values in the order kClaimable,
  // kRunning, kClaimed.
  SetState(static_cast<ClaimState>(Recharge().GetActivityItemState(key)));
  SetProgress(ProgressOf(kind), task.Int(Column::RechargeAmount));
  // A single payment has no progress to show.
  proText->GetNode().Parent()->SetActive(kind != RechargeManager::kSinglePayment);
  rewardParent->Show(RewardsOf(task));
}

void ActivityItem::OnClickGetReward() {
  const Task task = RechargeManager::RowOf(m_key);
  const int kind = task.Int(Column::ActivityType);
  // The saved state decides, not what the row shows, so a second click after a claim pays nothing
  // and merely refreshes the view.
  if (Recharge().GetActivityItemState(m_key) == RechargeManager::kClaimable) {
    // The four kinds take consecutive OutputWay values from RechargeActivity on; daily ads, kind
    // 3, are booked as that value plus 3.
    const auto way = static_cast<OutputWay>(ValueOf(OutputWay::RechargeActivity) + kind);
    for (const RewardStruct& reward : RewardsOf(task)) UserData::AddReward(reward, way);
    Recharge().SaveActivityItemState(m_key);
    ReportClaim(task, kind);
  }
  m_parent->RefreshView(kind);
}

void DuihuanItem::Bind(Binder& bind) {
  BIND_FIELDS(numText, limitText, rewardItem1, rewardItem2, button1, button2);
  BIND_HANDLERS(OnClickDuiHuanBtn);
}

void DuihuanItem::InitItem(int index, const Ref<RechargeActivityWindow>& window) {
  m_index = index;
  m_parent = window;
  // Offers count from 0 but rows from A1, so index 4 reads row A5.
  const auto offer = DataActivityKongming::Row(index + 1);
  const int held = UserData::GetItemNum(offer[OfferColumn::ItemId]), needed = offer.Int(OfferColumn::ItemNum);
  rewardItem1->InitReward(RewardType::Item, offer[OfferColumn::ItemId], offer[OfferColumn::ItemNum]);
  rewardItem2->InitReward(RewardOfRow(offer));
  rewardItem2->SetInfoName();
  limitText->SetText(Format("限制次数{0}/{1}次", Recharge().GetKmCount(index), offer[OfferColumn::LimitCount]));
  numText->SetText(Format("<color={2}>{0}/{1}</color>", held, needed, held < needed ? "#FF0000" : "#00FF00"));
  button1->SetActive(RechargeManager::IsExchangeOpen());
  button2->SetActive(!RechargeManager::IsExchangeOpen());
}

void DuihuanItem::OnClickDuiHuanBtn() {
  // Tested again because the weekend may end while the row is on show; the window is then
  // refreshed and nothing is traded.
  if (!RechargeManager::IsExchangeOpen()) return m_parent->RefreshExchange();
  const auto offer = DataActivityKongming::Row(m_index + 1);
  const auto lantern = ParseEnum<ItemKey>(offer[OfferColumn::ItemId]);
  const int needed = offer.Int(OfferColumn::ItemNum);
  if (UserData::GetItemNum(lantern) < needed) return UIManager::OpenTip("孔明灯不足");
  if (Recharge().GetKmCount(m_index) >= offer.Int(OfferColumn::LimitCount)) return UIManager::OpenTip("兑换次数不足");
  // Nothing is taken until the checks above have passed. With 12 lanterns held and 10 needed, 2
  // remain and the offer's count rises by one.
  UserData::DelItemNum(lantern, needed, ConsumeWay::KongMing);
  UserData::AddReward(RewardOfRow(offer), OutputWay::KongMing);
  Recharge().AddKmCount(m_index);
  // The other offers count the same lanterns.
  m_parent->RefreshExchange();
}

}  // namespace game
