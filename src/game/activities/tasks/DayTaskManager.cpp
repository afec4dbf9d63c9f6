/*
 * Keeps the daily tasks, scores and box states in saved records, with no copy in memory, so each
 * getter reads and each setter writes a record. Progress moves a task from Go to Get; the caller
 * that claims it sets End and then adds the points with AddScore. Reset clears it all for a new
 * day.
 */
#include "game/activities/tasks/DayTaskManager.h"

#include "game/lobby/LevelSceneManager.h"
#include "game/player/NumberHelper.h"
#include "game/player/records/RecordManager.h"
#include "game/shell/windows/UIManager.h"

namespace game {
namespace {

constexpr const char* kRecord = "DayTask";

const Saved<int> kTotalScore{kRecord, "TotalScore"};
const Saved<int> kBottomScore{kRecord, "BottomScore"};
const Saved<int> kBottomCount{kRecord, "GetCount"};

// Each task and box has its own key, such as Box0 for the first box. Changing a prefix would cut
// the code off from values already saved.
Saved<int> ProgressOf(DayTaskKey key) { return {kRecord, Str("Pro", key)}; }
Saved<int> StateOf(DayTaskKey key) { return {kRecord, Str("State", key)}; }
Saved<int> BoxOf(int index) { return {kRecord, Str("Box", index)}; }

}  // namespace

void DayTaskManager::AddTaskProgress(DayTaskKey key, int value) {
  // Saved first, because RefreshTaskState reads the progress back from the record.
  ProgressOf(key).Add(value);
  RefreshTaskState(key);
}

void DayTaskManager::RefreshTaskState(DayTaskKey key) {
  const int target = NumberHelper::ToInteger(DataDayTask::Row(key)[DayTaskType::TargetNum]);
  // Only a running task becomes claimable, so progress added after the claim cannot reopen it.
  if (GetTaskState(key) == TaskState::Go && GetTaskProgress(key) >= target) SetTaskState(key, TaskState::Get);
  LevelSceneManager::Instance().RefreshFuncBtn(FuncEnum::TaskBtn, false);
}

int DayTaskManager::GetTaskProgress(DayTaskKey key) const { return ProgressOf(key).Get(); }

TaskState DayTaskManager::GetTaskState(DayTaskKey key) const { return static_cast<TaskState>(StateOf(key).Get()); }

// The state is stored as its number, so reordering TaskState would change what saved records mean.
void DayTaskManager::SetTaskState(DayTaskKey key, TaskState state) { StateOf(key).Set(ValueOf(state)); }

int DayTaskManager::GetBoxState(int index) const { return BoxOf(index).Get(); }

void DayTaskManager::SetBoxState(int index, int state) { BoxOf(index).Set(state); }

bool DayTaskManager::CanOpenBox(int index) const {
  // Goes by the points rather than by kBoxReady, so a box that has not been marked ready can still
  // open. A total of 60 opens boxes 0 and 1.
  return GetTotalScore() >= kBoxScores.at(index) && GetBoxState(index) != kBoxOpened;
}

int DayTaskManager::GetTotalScore() const { return kTotalScore.Get(); }

int DayTaskManager::GetBottomScore() const { return kBottomScore.Get(); }

int DayTaskManager::GetBottomCount() const { return kBottomCount.Get(); }

void DayTaskManager::AddScore(int score) {
  // The two scores part when the bar is taken: after 25 points, taking it leaves a total of 25 and
  // a bar of 0.
  kTotalScore.Add(score);
  kBottomScore.Add(score);
}

void DayTaskManager::EmptyBottomBar() {
  kBottomCount.Add(1);
  kBottomScore.Reset();
}

bool DayTaskManager::GetRedState() const {
  for (const DayTaskKey key : MembersOf<DayTaskKey>()) {
    if (GetTaskState(key) == TaskState::Get) return true;
  }
  for (int box = 0; box < kBoxes; ++box) {
    // AddScore does not mark boxes; one counts here only after SetBoxState has made it ready.
    if (GetBoxState(box) == kBoxReady) return true;
  }
  return false;
}

void DayTaskManager::Reset() {
  for (const DayTaskKey key : MembersOf<DayTaskKey>()) {
    StateOf(key).Reset();
    ProgressOf(key).Reset();
  }
  kBottomScore.Reset();
  kBottomCount.Reset();
  for (int box = 0; box < kBoxes; ++box) BoxOf(box).Reset();
  kTotalScore.Reset();
  // The window draws from its own copies of the scores, so it is closed rather than left showing
  // the old day.
  if (const auto window = UIManager::GetUI("DayTaskWindow")) UIManager::CloseUIWindow(window);
}

}  // namespace game
