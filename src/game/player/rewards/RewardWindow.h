#pragma once

#include "game/player/rewards/RewardItem.h"
#include "game/shell/windows/UIWindowBase.h"

namespace game {

/// Shows rewards and grants them as it does so; its button only closes it.
class RewardWindow final : public UIWindowBase {
 public:
  void Bind(Binder& bind) override;
  void OnOpen() override;

  void InitReward(RewardType type, const std::string& id, const std::string& num, OutputWay way);
  /// From the three "|"-separated texts of a reward list. It has room to show six.
  void InitRewards(const std::string& kinds, const std::string& ids, const std::string& counts, OutputWay way,
                   int multiplier = 1);
  void OnClickReward() { OnClickClose(); }

 private:
  List<Ref<RewardItem>> LayOutCells(int count);

  Ref<Node> parent, emptyNote;
  Prefab rewardObj;
};

}  // namespace game
