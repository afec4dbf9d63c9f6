/*
 * Shows the growth tasks by login day, with a track of the points they pay, inside a tabbed window
 * that counts down to the activity's end. Tasks, states and points are read from
 * `NewbieActivityManager` on each refresh, and claims are written back to it. A claimed task pays
 * its reward, adds its points and then has `GrowthTaskActivity` refill the day, which also updates
 * the red dots and the track. A milestone is claimed separately, from the track's button.
 */
#include "game/activities/tasks/NewbieActivityWindow.h"

#include "game/activities/tasks/ScoreTrack.h"
#include "game/lobby/LevelScene.h"
#include "game/lobby/LevelSceneManager.h"
#include "game/player/NumberHelper.h"
#include "game/player/UserData.h"
#include "game/player/rewards/RewardItem.h"
#include "game/player/rewards/TableRewards.h"
#include "game/shell/CommonEvent.h"
#include "game/shell/widgets/CountdownLabel.h"
#include "game/shell/widgets/Tabs.h"
#include "game/shell/windows/UIManager.h"
#include "game/shop/gifts/GiftClaims.h"

namespace game {
namespace {

/// The first login day without the activity.
constexpr int kEndDay = 11;
constexpr int kDays = NewbieActivityManager::kGrowthDays;

NewbieActivityManager& Newbie() { return NewbieActivityManager::Instance(); }

// Builds a fresh snapshot at each call, so a track shown earlier does not follow later changes to
// the score or the claims.
TrackState GrowthTrack() {
  TrackState track{.score = Newbie().GetTotalScore(), .claimed = Newbie().GetTotalScoreState()};
  for (const auto& row : DataNewbieTotalScore::Rows()) {
    track.milestones.push_back({row.Key(), row.Int(NewbieTotalScoreType::TotalScore), RewardOfRow(row)});
  }
  return track;
}

std::string TimeLeftText(DateTime end) {
  const double span = end - UserData::GetDateTime();
  if (span <= 0) return {};
  // Read as a time of day, the span yields its own remainder: 93784 seconds are 1 day, and the
  // clock shows 02:03:04.
  const DateTime clock = DateTime::FromUnixSeconds(span);
  return Format("剩余时间：{0}天{1}小时{2}分{3}秒", ToInt(span / DateTime::kSecondsPerDay), clock.Hour(),
                clock.Minute(), clock.Second());
}

}  // namespace

REGISTER_WINDOW(NewbieActivityWindow);
REGISTER_COMPONENT(GrowthTaskActivity);
REGISTER_COMPONENT(GrowthTaskItem);

void NewbieActivityWindow::Bind(Binder& bind) {
  UIWindowBase::Bind(bind);
  BIND_FIELDS(tabGroup, Panels, red, leftTime);
  BIND_HANDLERS(OnClickTabBtn);
}

void NewbieActivityWindow::OnCreated() {
  // On login day 4 this is midnight at the start of the date seven days ahead. It is worked out
  // once, when the window is created.
  endtime = UserData::GetDateTime().AddDays(kEndDay - UserData::GetTotalLoginDay()).Date();
}

void NewbieActivityWindow::OnOpen() {
  // A change of scene drops every listener, while the window lives on.
  EventBus::Remove(redListener);
  redListener = EventBus::Add(CommonEvent::NewbieActivityRed, Weak([this](const EventArgs&) { RefreshTabRed(); }));
  RefreshTabRed();
  leftTime->Show([end = endtime] { return TimeLeftText(end); });
}

// Claiming a task does not refresh the lobby button, so its state is brought up to date here.
void NewbieActivityWindow::OnClose() { LevelSceneManager::Instance().RefreshFuncBtn(FuncEnum::NewbieActivity, false); }

void NewbieActivityWindow::RefreshTabRed() {
  // The dots stand for the growth tasks, the daily gift and the first-recharge gift, in that
  // order.
  red[0]->SetActive(Newbie().FirstClaimableDay().has_value());
  red[1]->SetActive(!IsBoughtToday(ShopItemKey::BuyDayGift));
  red[2]->SetActive(CanClaimFirstGift());
}

void NewbieActivityWindow::SetTabIndex(int index) { tabGroup->SetTabSelect(index); }

void GrowthTaskActivity::Bind(Binder& bind) {
  BIND_FIELDS(content, taskItem, tabGroup, lockImg, red, track, topRed);
  BIND_HANDLERS(RefreshTask, GetTotalScoreReward, OnClickLockedDay);
}

void GrowthTaskActivity::OnEnabled() {
  // Days count from 1 and tabs from 0. With nothing to claim, the first day is shown.
  const int day = Newbie().FirstClaimableDay().value_or(1);
  tabGroup->SetTabSelect(day - 1);
  RefreshTask(day);
  RefreshLock();
}

void GrowthTaskActivity::RefreshTask(int day) {
  if (!Newbie().GetDayIsOpen(day)) return;
  // The list comes sorted by state, so a task that was just claimed moves to the end on the next
  // refill.
  const List<NewbieGrowthKey> keys = Newbie().GetTaskListByDay(day);
  FillCells<GrowthTaskItem>(content, taskItem, keys.Count(),
                            [&](GrowthTaskItem& item, int index) { item.InitItem(keys[index], this); });
  ScrollToTop(content);
  RefreshTabRed();
  RefreshProgress();
}

void GrowthTaskActivity::RefreshLock() {
  for (int day = 1; day <= kDays; ++day) lockImg[day - 1]->SetActive(!Newbie().GetDayIsOpen(day));
}

void GrowthTaskActivity::RefreshTabRed() {
  for (int day = 1; day <= kDays; ++day) red[day - 1]->SetActive(Newbie().GetTaskRedByDay(day));
  topRed->SetActive(Newbie().FirstClaimableDay().has_value());
}

void GrowthTaskActivity::RefreshProgress() { track->Show(GrowthTrack()); }

void GrowthTaskActivity::GetTotalScoreReward() {
  // One snapshot serves both the choice and the new record, so the stored keys match what was
  // paid. With `,1` claimed, paying milestone `2` stores `,1,2`. If several are reached, each
  // press pays the first one left.
  const TrackState state = GrowthTrack();
  const auto milestone = state.NextClaimable();
  if (!milestone) return;
  UserData::AddReward(milestone->reward, OutputWay::GrowthTask);
  Newbie().SetTotalScoreState(state.ClaimedWith(*milestone));
  RefreshProgress();
}

void GrowthTaskActivity::OnClickLockedDay(int day) { UIManager::OpenTip(Format("登录第{0}天开启", day)); }

void GrowthTaskItem::Bind(Binder& bind) {
  ClaimRow::Bind(bind);
  BIND_FIELDS(reward);
}

void GrowthTaskItem::InitItem(NewbieGrowthKey key, const Ref<GrowthTaskActivity>& parent) {
  m_key = key;
  m_parent = parent;
  const auto row = NewbieActivityManager::RowOf(key);
  const auto task = DataNewbieTask::Row(row[NewbieGrowthType::TaskId]);
  const int target = NumberHelper::ToInteger(row[NewbieGrowthType::TargetNum]);
  m_jumpId = NumberHelper::ToInteger(task[NewbieTaskType::JumpId]);
  titleText->SetText(Format(task[NewbieTaskType::Title], target));
  // The counter runs on past the target, so 25 of 10 is shown as 10 of 10.
  SetProgress(std::min(Newbie().GetTaskProgress(task.Key()), target), target);
  // The cast passes the manager's number through unchanged, so `ClaimState` must number its values
  // like `kClaimable`, `kRunning` and `kClaimed`.
  SetState(static_cast<ClaimState>(Newbie().GetTaskState(key)));
  reward->InitReward(RewardOfRow(row));
}

void GrowthTaskItem::OnClickGoBtn() {
  UIManager::CloseUIWindow<NewbieActivityWindow>();
  LevelScene::Instance->ChangePage(m_jumpId, false);
}

void GrowthTaskItem::OnClickGetBtn() {
  // Once the state is claimed, a second press ends here and pays nothing.
  if (Newbie().GetTaskState(m_key) != NewbieActivityManager::kClaimable) return;
  const auto row = NewbieActivityManager::RowOf(m_key);
  UserData::AddReward(RewardOfRow(row), OutputWay::GrowthTask);
  Newbie().SetTaskState(m_key, NewbieActivityManager::kClaimed);
  Newbie().AddTotalScore(NumberHelper::ToInteger(row[NewbieGrowthType::Score]));
  // This comes last because the refill may give this cell another task, and it needs the new state
  // and points to be stored already.
  m_parent->RefreshTask(NumberHelper::ToInteger(row[NewbieGrowthType::Day]));
}

}  // namespace game
