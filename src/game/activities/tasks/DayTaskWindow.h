#pragma once

#include "game/shell/widgets/ClaimRow.h"
#include "game/shell/windows/UIWindowBase.h"
#include "game/tables/TaskTables.h"

namespace engine {
class ClipPlayer;
}

namespace game {

class CountdownLabel;
class DayTaskBoxWindow;
class FlyCoins;
class RewardItem;

/// Today's tasks, the three boxes that their points open, and the bottom bar that pays diamonds.
class DayTaskWindow final : public UIWindowBase {
 public:
  void Bind(Binder& bind) override;
  void OnOpen() override;
  void OnShow() override { RefreshBoxState(); }
  void OnClose() override;

  void RefreshView();
  void RefreshBoxState();
  void RefreshTopProgress();
  void RefreshBottomProgress();
  /// Saves the points at once; the bars follow as the tokens land.
  void AddScoreAnimation(int num);
  void OnClickBox(int index);
  void ShowBoxTips(int index);
  void OnClickGetDiamondBtn();

 private:
  void OnTokenLanded(int share, bool isLast);
  Ref<DayTaskBoxWindow> OpenBoxWindow(int index);
  void PayBottomBar();

  Ref<CountdownLabel> leftTimeText;
  Ref<Text> totalScore, bottomProText;
  Ref<Image> progress, bottomProgress;
  Prefab taskItem;
  Ref<Node> scrollParent, getBtn, greyBtn, adMark;
  List<Ref<ClipPlayer>> boxAnimate;
  List<Ref<Node>> boxTips;
  List<Ref<RewardItem>> boxItem;
  Ref<FlyCoins> flyCoinsAnimation;
  RoutineHandle hideTips;
  /// What is shown, which lags the records while tokens fly.
  int m_totalScore = 0, m_bottomScore = 0;
};

/// One daily task.
class DayTaskItem final : public ClaimRow {
 public:
  void Bind(Binder& bind) override;
  void InitItem(DayTaskKey key, const Ref<DayTaskWindow>& parent);
  void OnClickGoBtn() override;
  void OnClickGetBtn() override;

 private:
  Ref<Text> scoreText;
  DayTaskKey m_key{};
  Ref<DayTaskWindow> m_parent;
};

}  // namespace game
