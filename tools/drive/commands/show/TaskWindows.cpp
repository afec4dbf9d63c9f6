/*
 * Opens the windows for daily tasks, newcomers' tasks and the merge activity. Except for the
 * single reward, each command first adds progress and score through a manager and opens the window
 * last. The newcomers' and the merge activity share one manager, NewbieActivityManager.
 */
#include "drive/Show.h"
#include "game/activities/merge/ActivityMergeWindow.h"
#include "game/activities/tasks/DayTaskBoxWindows.h"
#include "game/activities/tasks/DayTaskManager.h"
#include "game/activities/tasks/DayTaskWindow.h"
#include "game/activities/tasks/NewbieActivityWindow.h"
#include "game/player/UserData.h"
#include "game/shell/Params.h"

namespace game {

DRIVE_SHOW(DayTaskWindow) {
  auto& tasks = DayTaskManager::Instance();
  tasks.AddTaskProgress(DayTaskKey::A2, 5);
  tasks.AddTaskProgress(DayTaskKey::A3, 2);
  tasks.AddTaskProgress(DayTaskKey::A8, 1);
  tasks.AddScore(65);
  // The first box counts as opened, so the window has an opened box to show beside the others.
  tasks.SetBoxState(0, DayTaskManager::kBoxOpened);
  UIManager::OpenUIWindow<DayTaskWindow>();
}

DRIVE_SHOW(DayTaskRewardWindow) { UIManager::OpenOrGet<DayTaskRewardWindow>()->InitView(RewardStruct::Diamonds(30)); }

DRIVE_SHOW(NewbieActivityWindow) {
  auto& newbie = NewbieActivityManager::Instance();
  newbie.AddTaskProgress(NewbieTaskKey::T12, 5);
  newbie.AddTaskProgress(NewbieTaskKey::T1, 3);
  newbie.AddTotalScore(170);
  newbie.SetTotalScoreState(",A1");
  UIManager::OpenUIWindow<NewbieActivityWindow>();
}

DRIVE_SHOW(ActivityMergeWindow) {
  // The last merge is put 86460 seconds back, a minute more than a full day.
  RecordManager::SaveTempRecord(STR::Player, "LastMergeTime",
                                Str(UserData::GetTimeStamp() - DateTime::kSecondsPerDay - 60));
  auto& merge = NewbieActivityManager::Instance();
  merge.AddMergeActivityProgress(ActivityMergeKey::A1, 12);
  merge.SetMergeTierClaimed(ActivityMergeKey::A1, 0);
  merge.AddMergeActivityScore(45);
  UIManager::OpenUIWindow<ActivityMergeWindow>();
}

}  // namespace game
