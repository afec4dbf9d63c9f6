#pragma once

#include "game/shell/widgets/ClaimRow.h"
#include "game/shell/windows/UIWindowBase.h"

namespace game {

class RewardItem;
class ScoreTrack;

/// The four days after a server merge: tiered tasks and daily gifts, which both pay points toward a title.
class ActivityMergeWindow final : public UIWindowBase {
 public:
  void Bind(Binder& bind) override;
  void OnOpen() override;
  void OnClose() override;

  /// 0 shows the tasks and 1 the gifts.
  void OnClickBottomBtn(int index);
  /// Task tabs count from 0.
  void RefreshDay(int day);
  void RefreshProgress();
  void RefreshGift();
  /// Pays one milestone.
  void GetScoreReward();
  void OnClickLockedDay(int day);

 private:
  Ref<Node> content, giftContent, giftRed;
  Prefab taskItem, giftItem;
  List<Ref<Node>> lockImg, red, scollView, selectImg;
  Ref<ScoreTrack> track;
  int curIndex = 0;
};

/// One tier of a merge task.
class ActivityMergeItem final : public ClaimRow {
 public:
  void Bind(Binder& bind) override;
  void InitItem(int day, int id, const Ref<ActivityMergeWindow>& parent);
  void OnClickGoBtn() override;
  void OnClickGetBtn() override;

 private:
  Ref<RewardItem> reward;
  Ref<Text> scoreText;
  /// The task and its tier.
  int m_day = 0, m_id = 0;
  Ref<ActivityMergeWindow> m_parent;
};

/// One merge gift, to be had once a day; the first is free.
class ActivityMergeGift final : public Component {
 public:
  void Bind(Binder& bind) override;
  /// The free gift is offered only while `day`, the task tab shown, is the one that opened today.
  void InitItem(int i, int day, const Ref<ActivityMergeWindow>& parent);
  void OnClickGetBtn();
  void OnClickBuyBtn();

 private:
  Ref<Text> title, scoreText, heroNum, endBtnText, buyBtnText;
  Ref<RewardItem> reward;
  Ref<Node> heroObj, freeHint, getBtn, buyBtn, endBtn;
  int m_index = 0;
  Ref<ActivityMergeWindow> m_parent;
};

}  // namespace game
