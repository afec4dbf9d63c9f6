#pragma once

#include "game/shell/windows/UIWindowBase.h"

namespace game {

class RewardRow;

/// The rewards of a won activity battle.
class ActivityWinWindow final : public UIWindowBase {
 public:
  void Bind(Binder& bind) override;
  /// Pays that mode's prize, and shows it.
  void InitWindow(int index);
  void OnClickOk();

 private:
  Ref<RewardRow> rewardParent;
  Ref<Node> noReward;
};

}  // namespace game
