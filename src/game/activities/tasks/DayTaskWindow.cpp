/*
 * Draws the daily tasks, the score boxes and the bottom bar, and handles their claims.
 * DayTaskManager holds the real scores, while m_totalScore and m_bottomScore are drawn copies that
 * lag behind while tokens fly. Claiming a task marks it End, saves its points at once and starts
 * the flight; each landing token then raises the copies. Decisions to pay read the records, not
 * the copies. Boxes are paid in popups, the bottom bar here.
 */
#include "game/activities/tasks/DayTaskWindow.h"

#include "engine/ui/ClipPlayer.h"
#include "game/activities/tasks/DayTaskBoxWindows.h"
#include "game/activities/tasks/DayTaskManager.h"
#include "game/lobby/Ladder.h"
#include "game/lobby/LevelScene.h"
#include "game/lobby/LevelSceneManager.h"
#include "game/player/NumberHelper.h"
#include "game/player/UserData.h"
#include "game/player/rewards/RewardItem.h"
#include "game/player/rewards/TokenFlight.h"
#include "game/services/ads/ADManager.h"
#include "game/services/analytics/SensorsManager.h"
#include "game/shell/CountDownTimerManager.h"
#include "game/shell/widgets/CountdownLabel.h"
#include "game/shell/windows/UIManager.h"

namespace game {
namespace {

constexpr const char* kCountdown = "DayTaskLifeTime";
constexpr int kBottomDiamonds = 20;
constexpr float kTipSeconds = 1.5F;
constexpr int kShopLevel = 4;

/// The last box holds a fragment of the player's choice instead.
const RewardList kBoxRewards{{"A1007", 1, RewardType::Item}, RewardStruct::Diamonds(30)};

DayTaskManager& Tasks() { return DayTaskManager::Instance(); }

int UnlockLevelOf(DayTaskKey key) { return NumberHelper::ToInteger(DataDayTask::Row(key)[DayTaskType::UnLockLevel]); }

bool IsLocked(DayTaskKey key) { return UserData::GetLevel() < UnlockLevelOf(key); }

/// Swaps the matching keys among the first `count` to the back of that stretch; gives how many stay in front.
int SwapToBack(List<DayTaskKey>& keys, int count, bool (*matches)(DayTaskKey)) {
  for (int index = 0; index < count;) {
    // After a swap the index stays, because the key brought forward has not been tested yet. For
    // A, B, C, D with A and C matching, the result is D, B, C, A and 2. The order within each
    // group is not kept.
    if (matches(keys[index])) {
      std::swap(keys[index], keys[--count]);
    } else {
      ++index;
    }
  }
  return count;
}

/// Claimable, running, locked, claimed.
List<DayTaskKey> TasksInOrder() {
  List<DayTaskKey> keys;
  int unfinished = 0;
  for (const DayTaskKey key : MembersOf<DayTaskKey>()) {
    const bool isClaimed = Tasks().GetTaskState(key) == TaskState::End;
    // Unclaimed keys go to the front and claimed ones to the back, so the first `unfinished`
    // entries are exactly those still to be sorted.
    keys.insert(isClaimed ? keys.end() : keys.begin(), key);
    if (!isClaimed) ++unfinished;
  }
  // The first pass puts locked tasks behind the unlocked ones; the second looks only at the
  // unlocked stretch and moves running tasks behind claimable ones. A locked task stays with the
  // locked even if its target has been met.
  const int unlocked = SwapToBack(keys, unfinished, IsLocked);
  SwapToBack(keys, unlocked, [](DayTaskKey key) { return Tasks().GetTaskState(key) == TaskState::Go; });
  return keys;
}

void CountDownToMidnight() {
  auto& timers = CountDownTimerManager::Instance();
  // A timer that is still running already ends at midnight, so reopening the window leaves it
  // alone.
  if (const auto running = timers.GetCountDownTimer(kCountdown); running && !running->IsTimeUp()) return;
  // Yesterday's would otherwise stay cached, and run on with its old period.
  timers.ClearCountDownTimer(kCountdown);
  const DateTime now = UserData::GetDateTime();
  // At least one second, so that opening just before midnight does not create a timer with no
  // length.
  timers.AddCountDownTimer(kCountdown, std::max(1, ToInt(now.Date().AddDays(1) - now)));
}

int PageOf(DayTaskKey key) {
  using enum DayTaskKey;
  switch (key) {
    case A1:
    case A8: return LevelScene::kMainPage;
    case A2: return LevelScene::kFollowerPage;
    case A3:
    case A4:
    case A5: return LevelScene::kHeroPage;
    case A7: return LevelScene::kActivityPage;
    // Other tasks lead to the shop, or to the main page below kShopLevel. A6 does not come here,
    // as OnClickGoBtn opens a window for it.
    default: return UserData::GetLevel() >= kShopLevel ? LevelScene::kShopPage : LevelScene::kMainPage;
  }
}

}  // namespace

REGISTER_WINDOW(DayTaskWindow);
REGISTER_COMPONENT(DayTaskItem);

void DayTaskWindow::Bind(Binder& bind) {
  UIWindowBase::Bind(bind);
  BIND_FIELDS(leftTimeText, totalScore, progress, taskItem, scrollParent, bottomProText, bottomProgress, getBtn,
              greyBtn, adMark, boxAnimate, boxTips, boxItem, flyCoinsAnimation);
  BIND_HANDLERS(OnClickBox, OnClickGetDiamondBtn);
}

void DayTaskWindow::OnOpen() {
  // The copies must be loaded before RefreshView, which draws from them.
  m_totalScore = Tasks().GetTotalScore();
  m_bottomScore = Tasks().GetBottomScore();
  // Tokens from an earlier flight must not report any more: their points are already in the scores
  // just loaded and would be counted twice.
  flyCoinsAnimation->CallBack = nullptr;
  RefreshView();
  ScrollToTop(scrollParent);
  CountDownToMidnight();
  leftTimeText->CountCooldown(kCountdown);
  ShowOnly(boxTips, -1);
  // Only the boxes with a fixed reward have an item to show; the last one has no entry in the
  // list.
  for (int box = 0; box < kBoxRewards.Count(); ++box) {
    boxItem[box]->InitReward(kBoxRewards[box]);
    boxItem[box]->SetInfoName("x" + kBoxRewards[box].rewardNum);
  }
}

// Claims and boxes change their states without touching the lobby button, so it is brought up to
// date here.
void DayTaskWindow::OnClose() { LevelSceneManager::Instance().RefreshFuncBtn(FuncEnum::TaskBtn, false); }

void DayTaskWindow::RefreshView() {
  const List<DayTaskKey> keys = TasksInOrder();
  FillCells<DayTaskItem>(scrollParent, taskItem, keys.Count(),
                         [&](DayTaskItem& item, int index) { item.InitItem(keys[index], this); });
  RefreshBoxState();
  RefreshTopProgress();
  RefreshBottomProgress();
}

void DayTaskWindow::RefreshBoxState() {
  for (int box = 0; box < DayTaskManager::kBoxes; ++box) {
    // Compares the drawn score, so a box starts to run only when the tokens have landed. An opened
    // box is tested before the last branch, which would otherwise mark it ready again.
    if (m_totalScore < DayTaskManager::kBoxScores.at(box)) {
      boxAnimate[box]->Play("idle");
    } else if (Tasks().GetBoxState(box) == DayTaskManager::kBoxOpened) {
      boxAnimate[box]->Play("opened");
    } else {
      boxAnimate[box]->Play("run", true);
      Tasks().SetBoxState(box, DayTaskManager::kBoxReady);
    }
  }
}

void DayTaskWindow::RefreshTopProgress() {
  totalScore->SetText(Str(m_totalScore));
  // The bar is full at the last box's score: 45 of 100 fills 0.45.
  progress->SetFill(static_cast<float>(m_totalScore) / DayTaskManager::kBoxScores.back());
}

void DayTaskWindow::RefreshBottomProgress() {
  constexpr int kTarget = DayTaskManager::kBottomTarget;
  // Points beyond the target are not shown, so 25 reads as 20 of 20.
  ShowProgress(bottomProgress, bottomProText, std::min(m_bottomScore, kTarget), kTarget);
  getBtn->SetActive(m_bottomScore >= kTarget);
  greyBtn->SetActive(m_bottomScore < kTarget);
  // The first take of the day needs no video, so the mark appears from the second on.
  adMark->SetActive(Tasks().GetBottomCount() != 0);
}

void DayTaskWindow::AddScoreAnimation(int num) {
  // Saved before the flight starts, so closing the window midway loses no points.
  Tasks().AddScore(num);
  flyCoinsAnimation->CallBack = Weak([this](int share, bool isLast) { OnTokenLanded(share, isLast); });
  flyCoinsAnimation->AddCoin(num);
}

void DayTaskWindow::OnTokenLanded(int share, bool isLast) {
  // The bar may have been taken, or the day may have changed, while the token flew.
  m_totalScore = std::min(m_totalScore + share, Tasks().GetTotalScore());
  // If the bar is taken with 5 points still in the air, the copy is 0 and the record is 0, so the
  // landing gives min(0 + 5, 0) and the bar stays empty.
  m_bottomScore = std::min(m_bottomScore + share, Tasks().GetBottomScore());
  RefreshTopProgress();
  RefreshBottomProgress();
  // Boxes wait for the last token, so their animations are not started over at every landing.
  if (isLast) RefreshBoxState();
}

void DayTaskWindow::OnClickBox(int index) {
  // Checked against the saved total, so a box can be opened while its points are still flying.
  if (Tasks().CanOpenBox(index)) {
    OpenBoxWindow(index)->SetCallback(index, Weak([this, index] { boxAnimate[index]->Play("get"); }));
    return;
  }
  const int needed = DayTaskManager::kBoxScores.at(index);
  // With enough points, the only reason left for refusing is that the box has been opened.
  UIManager::OpenTip(Tasks().GetTotalScore() < needed ? Format("活跃点数不够{0}，请完成任务获取活跃值", needed)
                                                      : "已经领取过，明天再来");
  ShowBoxTips(index);
}

Ref<DayTaskBoxWindow> DayTaskWindow::OpenBoxWindow(int index) {
  // An index past the fixed rewards is the box where the player chooses a hero.
  if (!kBoxRewards.HasIndex(index)) return UIManager::OpenOrGet<DayTaskOptionalWindow>();
  const auto window = UIManager::OpenOrGet<DayTaskRewardWindow>();
  window->InitView(kBoxRewards[index]);
  return window;
}

void DayTaskWindow::ShowBoxTips(int index) {
  ShowOnly(boxTips, index);
  // Without this, a second tap one second after the first would lose its tip after half a second,
  // when the first timer ran out.
  hideTips.Stop();
  hideTips = After(kTipSeconds, [this, index] { boxTips[index]->SetActive(false); });
}

void DayTaskWindow::OnClickGetDiamondBtn() {
  if (Tasks().GetBottomScore() < DayTaskManager::kBottomTarget) return;
  // The first take is paid at once; later ones are paid from the callback, and only for this ad
  // type.
  if (Tasks().GetBottomCount() == 0) return PayBottomBar();
  ADManager::Instance().ShowRewardVideoAD(ADType::DayTask, Weak([this](ADType watched) {
                                            if (watched == ADType::DayTask) PayBottomBar();
                                          }));
}

void DayTaskWindow::PayBottomBar() {
  // Checked again because the day may have changed or the bar may have been emptied while the
  // video played.
  if (Tasks().GetBottomScore() < DayTaskManager::kBottomTarget) return;
  UserData::AddDiamond(kBottomDiamonds, OutputWay::DayTask20);
  UIManager::OpenTip(Str("获得钻石x", kBottomDiamonds));
  Tasks().EmptyBottomBar();
  m_bottomScore = 0;
  RefreshBottomProgress();
}

void DayTaskItem::Bind(Binder& bind) {
  ClaimRow::Bind(bind);
  BIND_FIELDS(scoreText);
}

void DayTaskItem::InitItem(DayTaskKey key, const Ref<DayTaskWindow>& parent) {
  m_key = key;
  m_parent = parent;
  const auto row = DataDayTask::Row(key);
  const int target = NumberHelper::ToInteger(row[DayTaskType::TargetNum]);
  titleText->SetText(Format(row[DayTaskType::Title], target));
  scoreText->SetText(row[DayTaskType::Score]);
  // Progress keeps counting past the target, so it is capped for display: 7 of 5 shows as 5 of 5.
  SetProgress(std::min(Tasks().GetTaskProgress(key), target), target);
  // A locked row returns before its state is read, so it offers no claim even when the target has
  // been met.
  if (IsLocked(key)) return SetLocked(Ladder::LockText(UnlockLevelOf(key)));
  const TaskState state = Tasks().GetTaskState(key);
  SetState(ClaimStateOf(state == TaskState::Get, state == TaskState::End));
}

void DayTaskItem::OnClickGoBtn() {
  m_parent->OnClickClose();
  if (m_key == DayTaskKey::A6) {
    UIManager::OpenUIWindow("LuckyDrawWindow");
  } else {
    LevelScene::Instance->ChangePage(PageOf(m_key), false);
  }
}

void DayTaskItem::OnClickGetBtn() {
  // Read from the record at the tap, and set to End before the points are added, so a repeated tap
  // pays nothing.
  if (Tasks().GetTaskState(m_key) == TaskState::Get) {
    const int score = DataDayTask::Row(m_key).Int(DayTaskType::Score);
    UIManager::OpenTip(Str("活跃度+", score));
    Tasks().SetTaskState(m_key, TaskState::End);
    SensorsManager::Instance().DayTask(m_key);
    m_parent->AddScoreAnimation(score);
  }
  // Runs after a refused tap too, so an outdated row is redrawn. It stays last because it fills
  // the cells again, this one among them.
  m_parent->RefreshView();
}

}  // namespace game
