#pragma once

#include "game/battle/CharacterProfession.h"
#include "game/player/records/RecordManager.h"
#include "game/shell/Singleton.h"
#include "game/tables/TaskTables.h"

namespace game {

/// The position of a row in `DataNewbieGrowth`.
using NewbieGrowthKey = int;

/// The state of the newbie tasks, the server-merge activity, the wishing well and the god-hero events.
class NewbieActivityManager final : public Singleton<NewbieActivityManager> {
 public:
  static constexpr const char* kRecord = "NewbieActivity";
  // The states of a growth task, in the order in which they are listed.
  static constexpr int kClaimable = 0, kRunning = 1, kClaimed = 2;
  static constexpr int kGrowthDays = 7;
  static constexpr int kMergeDays = 4;
  static constexpr int kMergeTasks = 4;

  static DataNewbieGrowth::RowType RowOf(NewbieGrowthKey key) { return DataNewbieGrowth::Row(key + 1); }

  void Init() override;
  /// The day change.
  void Reset();

  // Growth tasks. Their counters are never reset, and also count toward days that are not open yet.
  void AddTaskProgress(NewbieTaskKey key, int value);
  /// Followers feed `T1` to `T5`.
  void AddTaskProgress(CharacterProfession profession, int value);
  void RefreshTaskState(NewbieTaskKey key);
  int GetTaskProgress(const std::string& taskId) const;
  List<NewbieGrowthKey> GetTaskListByDay(int day) const;
  bool GetTaskRedByDay(int day) const;
  std::optional<int> FirstClaimableDay() const;
  bool GetDayIsOpen(int day) const;
  int GetTaskState(NewbieGrowthKey key) const { return taskStates[key]; }
  void SetTaskState(NewbieGrowthKey key, int state);
  int GetTotalScore() const;
  void AddTotalScore(int value);
  /// The claimed milestones, each after a ",".
  std::string GetTotalScoreState() const;
  void SetTotalScoreState(const std::string& states);

  // The wishing well
  std::string GetWishingKeys() const;
  void SetWishingKeys(const std::string& keys);
  bool GetWishingIsOpen() const;

  // The server merge
  /// 1 during the first 24 hours after the merge.
  int GetMergeActivityOpenDay() const;
  bool IsMergeActivityOpen() const;
  /// Dropped unless the activity is open.
  void AddMergeActivityProgress(ActivityMergeKey key, int value);
  int GetMergeProgress(ActivityMergeKey key) const;
  bool IsMergeTierClaimed(ActivityMergeKey key, int tier) const;
  void SetMergeTierClaimed(ActivityMergeKey key, int tier);
  int GetMergeActivityScore() const;
  void AddMergeActivityScore(int score);
  /// For each task, whether a tier can be claimed.
  List<bool> GetMergeActivityRed() const;
  /// Zeroes the tasks and the score for the next merge; claimed milestones stay claimed.
  void ResetMergeActivity();

  /// The time stamp until which the god-hero wheel is open, or 0.
  const Saved<std::int64_t> GodLotteryOpenTime{kRecord, "GodLotteryOpen"};
  const Saved<int> GodLotteryCount{kRecord, "GodLotteryCount"};
  // Whether the player has looked at them since they last opened.
  const Saved<bool> IsShowGodShop{kRecord, "IsShowGodShop"};
  const Saved<bool> IsShowGodLottery{kRecord, "IsShowGodLottery"};

 private:
  std::map<int, List<NewbieGrowthKey>> tasksByDay;
  List<int> taskProgress;
  List<int> taskStates;
};

}  // namespace game
