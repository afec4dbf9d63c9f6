/*
 * Declares the two row types of the recharge window; InitItem ties a row to its table entry and to
 * the window, both of which the click handlers use, so it has to run before a click.
 */
#pragma once

#include "game/shell/widgets/ClaimRow.h"
#include "game/shop/recharge/RechargeManager.h"

namespace game {

class RechargeActivityWindow;
class RewardItem;
class RewardRow;

/// One recharge task.
class ActivityItem final : public ClaimRow {
 public:
  void Bind(Binder& bind) override;
  void InitItem(RechargeActivityKey key, const Ref<RechargeActivityWindow>& window);
  void OnClickGetBtn() override { OnClickGetReward(); }
  void OnClickGetReward();

 private:
  Ref<RewardRow> rewardParent;
  RechargeActivityKey m_key = RechargeActivityKey::A1;
  Ref<RechargeActivityWindow> m_parent;
};

/// One offer of the lantern exchange, which trades on weekends.
class DuihuanItem final : public Component {
 public:
  void Bind(Binder& bind) override;
  void InitItem(int index, const Ref<RechargeActivityWindow>& window);
  void OnClickDuiHuanBtn();

 private:
  Ref<Text> numText, limitText;
  Ref<RewardItem> rewardItem1, rewardItem2;
  Ref<Node> button1, button2;
  // Counts from 0; the table row is one higher, so 0 means row A1.
  int m_index = 0;
  Ref<RechargeActivityWindow> m_parent;
};

}  // namespace game
