#pragma once

#include "game/activities/tasks/NewbieActivityManager.h"
#include "game/shell/widgets/ClaimRow.h"
#include "game/shell/windows/UIWindowBase.h"

namespace game {

class CountdownLabel;
class RewardItem;
class ScoreTrack;
class TabGroup;

/// The activity of the first ten login days: growth tasks, daily gifts and the first-recharge gift, each behind a tab.
class NewbieActivityWindow final : public UIWindowBase {
 public:
  void Bind(Binder& bind) override;
  void OnCreated() override;
  void OnDestroyed() override { EventBus::Remove(redListener); }
  void OnOpen() override;
  void OnClose() override;

  void RefreshTabRed();
  void SetTabIndex(int index);
  void OnClickTabBtn(int index) { ShowOnly(Panels, index); }

 private:
  Ref<TabGroup> tabGroup;
  List<Ref<Node>> Panels, red;
  Ref<CountdownLabel> leftTime;
  DateTime endtime;
  ListenerId redListener = 0;
};

/// The growth tasks of each login day, above the track of the points that they pay.
class GrowthTaskActivity final : public Component {
 public:
  void Bind(Binder& bind) override;
  void OnEnabled() override;

  /// Does nothing for a day that is not open.
  void RefreshTask(int day);
  void RefreshLock();
  void RefreshTabRed();
  void RefreshProgress();
  /// Pays one milestone.
  void GetTotalScoreReward();
  void OnClickLockedDay(int day);

 private:
  Ref<Node> content, topRed;
  Prefab taskItem;
  Ref<TabGroup> tabGroup;
  List<Ref<Node>> lockImg, red;
  Ref<ScoreTrack> track;
};

/// One growth task.
class GrowthTaskItem final : public ClaimRow {
 public:
  void Bind(Binder& bind) override;
  void InitItem(NewbieGrowthKey key, const Ref<GrowthTaskActivity>& parent);
  void OnClickGoBtn() override;
  void OnClickGetBtn() override;

 private:
  Ref<RewardItem> reward;
  NewbieGrowthKey m_key = 0;
  Ref<GrowthTaskActivity> m_parent;
  int m_jumpId = 0;
};

}  // namespace game
