#pragma once

#include "game/shell/Singleton.h"
#include "game/tables/TaskTables.h"

namespace game {

/// A daily task is counting, claimable or claimed.
NAMED_ENUM(TaskState, Go, Get, End);

/// Today's tasks, and the points that they pay toward three boxes and the bottom bar. It all lives in the records.
class DayTaskManager final : public Singleton<DayTaskManager> {
 public:
  /// The points that open each box.
  static constexpr std::array kBoxScores{30, 60, 100};
  static constexpr int kBoxes = kBoxScores.size();
  // The states of a box.
  static constexpr int kBoxClosed = 0, kBoxReady = 1, kBoxOpened = 2;
  /// The points that fill the bottom bar.
  static constexpr int kBottomTarget = 20;

  /// Counts on past the target, and also for a task that is locked or claimed.
  void AddTaskProgress(DayTaskKey key, int value);
  void RefreshTaskState(DayTaskKey key);
  int GetTaskProgress(DayTaskKey key) const;
  TaskState GetTaskState(DayTaskKey key) const;
  void SetTaskState(DayTaskKey key, TaskState state);

  int GetBoxState(int index) const;
  void SetBoxState(int index, int state);
  bool CanOpenBox(int index) const;
  int GetTotalScore() const;
  int GetBottomScore() const;
  /// The bottom-bar rewards taken today.
  int GetBottomCount() const;
  /// Adds to the day's total and to the bottom bar.
  void AddScore(int score);
  /// Counts a reward as taken; points beyond the bar are dropped.
  void EmptyBottomBar();

  bool GetRedState() const;
  /// The day change.
  void Reset();
};

}  // namespace game
