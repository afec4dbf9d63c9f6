/*
 * Keeps the progress and claims of the growth tasks, the server-merge activity and the wishing
 * well in the `NewbieActivity` records. `Init` reads the growth counters and states into lists, so
 * it must run before the growth methods, and each later change to those lists is written straight
 * back. The merge numbers have no such copy and are parsed from their records at each call.
 * Nothing here pays a reward; it only stores what was reached and claimed.
 */
#include "game/activities/tasks/NewbieActivityManager.h"

#include "game/lobby/LevelSceneManager.h"
#include "game/player/UserData.h"
#include "game/player/records/NumberList.h"
#include "game/shell/Params.h"

namespace game {
namespace {

constexpr const char* kRecord = NewbieActivityManager::kRecord;
constexpr int kWishingPeriod = 7;

const Saved<std::string> kTaskProgress{kRecord, "TaskProgress"};
const Saved<std::string> kTaskStates{kRecord, "TaskState"};
const Saved<int> kTotalScore{kRecord, "TotalScore"};
const Saved<std::string> kTotalScoreStates{kRecord, "TotalScoreStates"};
const Saved<std::string> kWishingKeys{kRecord, "WishingKeys"};
const Saved<std::string> kMergeProgress{kRecord, "MergeTaskPro", "0|0|0|0"};
/// For each task, a bit for each claimed tier.
const Saved<std::string> kMergeClaims{kRecord, "MergeTaskState", "0|0|0|0"};
const Saved<int> kMergeScore{kRecord, "MergeScore"};

/// A list that is too short reads as all zeros.
List<int> PerMergeTask(const Saved<std::string>& list) {
  // A stored `5|2` has two numbers for four tasks, so the fallback `0|0|0|0` is read in its place.
  const bool isWhole = Split(list.Get(), '|').Count() >= NewbieActivityManager::kMergeTasks;
  return ReadNumberList(isWhole ? list.Get() : list.fallback, NewbieActivityManager::kMergeTasks);
}

// Rewrites the whole list with one number changed: setting task 2 to 7 turns `1|0|3|0` into
// `1|0|7|0`.
void SetForMergeTask(const Saved<std::string>& list, ActivityMergeKey key, int value) {
  List<int> values = PerMergeTask(list);
  values[ValueOf(key)] = value;
  list.Set(Join(values, "|"));
}

}  // namespace

void NewbieActivityManager::Init() {
  tasksByDay.clear();
  for (const auto& row : DataNewbieGrowth::Rows()) {
    // The position counts from 0 and also indexes `taskStates`; `RowOf` adds 1 to get back to the
    // row.
    tasksByDay[NumberHelper::ToInteger(row[NewbieGrowthType::Day])].push_back(row.Position());
  }
  taskProgress = ReadNumberList(kTaskProgress.Get(), DataNewbieTask::RowCount());
  // The default has to be given here, because a state of 0 would mean claimable.
  taskStates = ReadNumberList(kTaskStates.Get(), DataNewbieGrowth::RowCount(), kRunning);
}

void NewbieActivityManager::Reset() { kWishingKeys.Reset(); }

void NewbieActivityManager::AddTaskProgress(NewbieTaskKey key, int value) {
  int& counter = taskProgress[ValueOf(key)];
  // A counter at its limit stays there instead of wrapping round to a negative number, which would
  // put reached targets out of reach again.
  counter = SaturatingAdd(counter, value);
  kTaskProgress.Set(WriteNumberList(taskProgress));
  RefreshTaskState(key);
}

void NewbieActivityManager::AddTaskProgress(CharacterProfession profession, int value) {
  // The number is carried over unchanged, so the followers and their tasks must keep the same
  // order in both enums.
  AddTaskProgress(static_cast<NewbieTaskKey>(ValueOf(profession)), value);
}

// One counter can serve several rows with different targets. With a counter of 12, a row that asks
// for 10 becomes claimable while one that asks for 30 keeps running.
void NewbieActivityManager::RefreshTaskState(NewbieTaskKey key) {
  const std::string taskId = NameOf(key);
  for (const auto& row : DataNewbieGrowth::Rows()) {
    int& state = taskStates[row.Position()];
    // A claimed row must be skipped, or the next progress would make it claimable and it could be
    // paid again.
    if (row[NewbieGrowthType::TaskId] != taskId || state == kClaimed) continue;
    if (taskProgress[ValueOf(key)] >= NumberHelper::ToInteger(row[NewbieGrowthType::TargetNum])) state = kClaimable;
  }
  kTaskStates.Set(WriteNumberList(taskStates));
  LevelSceneManager::Instance().RefreshFuncBtn(FuncEnum::NewbieActivity, false);
}

int NewbieActivityManager::GetTaskProgress(const std::string& taskId) const {
  return taskProgress[ValueOf(ParseEnum<NewbieTaskKey>(taskId))];
}

List<NewbieGrowthKey> NewbieActivityManager::GetTaskListByDay(int day) const {
  List<NewbieGrowthKey> keys = tasksByDay.at(day);
  // Sorting by the state's number puts claimable tasks first and claimed ones last; being stable,
  // it keeps the table's order within each state.
  std::ranges::stable_sort(keys, {}, [this](NewbieGrowthKey key) { return taskStates[key]; });
  return keys;
}

bool NewbieActivityManager::GetTaskRedByDay(int day) const {
  // Tasks of a locked day can already be claimable, as their counters run from the start, so the
  // day is checked first.
  return GetDayIsOpen(day) &&
         std::ranges::any_of(tasksByDay.at(day), [this](NewbieGrowthKey key) { return taskStates[key] == kClaimable; });
}

std::optional<int> NewbieActivityManager::FirstClaimableDay() const {
  for (int day = 1; day <= kGrowthDays; ++day) {
    if (GetTaskRedByDay(day)) return day;
  }
  return std::nullopt;
}

bool NewbieActivityManager::GetDayIsOpen(int day) const { return UserData::GetTotalLoginDay() >= day; }

// Unlike `RefreshTaskState`, this leaves the lobby button alone; the window refreshes that when it
// closes.
void NewbieActivityManager::SetTaskState(NewbieGrowthKey key, int state) {
  taskStates[key] = state;
  kTaskStates.Set(WriteNumberList(taskStates));
}

int NewbieActivityManager::GetTotalScore() const { return kTotalScore.Get(); }

void NewbieActivityManager::AddTotalScore(int value) { kTotalScore.Add(value); }

std::string NewbieActivityManager::GetTotalScoreState() const { return kTotalScoreStates.Get(); }

void NewbieActivityManager::SetTotalScoreState(const std::string& states) { kTotalScoreStates.Set(states); }

std::string NewbieActivityManager::GetWishingKeys() const { return kWishingKeys.Get(); }

void NewbieActivityManager::SetWishingKeys(const std::string& keys) { kWishingKeys.Set(keys); }

// Open on login days 1, 8, 15 and so on, one day in each period of seven.
bool NewbieActivityManager::GetWishingIsOpen() const { return UserData::GetTotalLoginDay() % kWishingPeriod == 1; }

int NewbieActivityManager::GetMergeActivityOpenDay() const {
  const std::int64_t mergeTime = NumberHelper::ToLong(RecordManager::GetTempRecord(STR::Player, "LastMergeTime", "0"));
  // The sign is turned to get the time since the merge, and a started day counts as whole: 30
  // hours are 1.25 days, which gives day 2. A time stamp of 0, the default, gives a day far beyond
  // `kMergeDays`, so the activity stays closed.
  return CeilToInt(-static_cast<float>(UserData::SecondsUntil(mergeTime)) / DateTime::kSecondsPerDay);
}

bool NewbieActivityManager::IsMergeActivityOpen() const {
  const int day = GetMergeActivityOpenDay();
  return day >= 1 && day <= kMergeDays;
}

void NewbieActivityManager::AddMergeActivityProgress(ActivityMergeKey key, int value) {
  if (!IsMergeActivityOpen()) return;
  SetForMergeTask(kMergeProgress, key, SaturatingAdd(GetMergeProgress(key), value));
  LevelSceneManager::Instance().RefreshFuncBtn(FuncEnum::Merge, false);
}

int NewbieActivityManager::GetMergeProgress(ActivityMergeKey key) const {
  return PerMergeTask(kMergeProgress)[ValueOf(key)];
}

bool NewbieActivityManager::IsMergeTierClaimed(ActivityMergeKey key, int tier) const {
  // Tiers 0 and 2 claimed are stored as 1 + 4 = 5, so tier 1 tests 5 & 2 and is still free.
  return (PerMergeTask(kMergeClaims)[ValueOf(key)] & (1 << tier)) != 0;
}

void NewbieActivityManager::SetMergeTierClaimed(ActivityMergeKey key, int tier) {
  SetForMergeTask(kMergeClaims, key, PerMergeTask(kMergeClaims)[ValueOf(key)] | (1 << tier));
}

int NewbieActivityManager::GetMergeActivityScore() const { return kMergeScore.Get(); }

void NewbieActivityManager::AddMergeActivityScore(int score) { kMergeScore.Add(score); }

List<bool> NewbieActivityManager::GetMergeActivityRed() const {
  List<bool> red(kMergeTasks, false);
  for (int task = 0; task < kMergeTasks; ++task) {
    const auto key = static_cast<ActivityMergeKey>(task);
    const List<int> targets = DataActivityMerge::Row(key).Ints(ActivityMergeType::TargetNum);
    for (int tier = 0; tier < targets.Count(); ++tier) {
      // With progress 50, targets 10, 40 and 100, and tier 0 claimed, tier 1 alone lights the
      // task.
      if (!IsMergeTierClaimed(key, tier) && GetMergeProgress(key) >= targets[tier]) red[task] = true;
    }
  }
  return red;
}

void NewbieActivityManager::ResetMergeActivity() {
  kMergeProgress.Reset();
  kMergeClaims.Reset();
  kMergeScore.Reset();
}

}  // namespace game
