#pragma once

#include "game/player/rewards/RewardStruct.h"

namespace game {

/// The cell that shows one reward: its icon on its quality's frame, with count and name. A tap describes it.
class RewardItem final : public Component {
 public:
  void Bind(Binder& bind) override;

  /// A kind that means nothing leaves the cell blank.
  void InitReward(RewardType type, const std::string& id, const std::string& num);
  void InitReward(const RewardStruct& reward) { InitReward(reward.GetRewardType(), reward.rewardId, reward.rewardNum); }
  /// Writes the name of what is shown under the cell, followed by `suffix`.
  void SetInfoName(const std::string& suffix = {});
  void OnClickItem();

  RewardType m_type = RewardType::Item;
  /// While this is empty a tap does nothing.
  std::string m_itemId;

 private:
  bool exactCount = false;
  Ref<Node> Itemobj, Cardobj;
  Ref<Image> itemBg, itemIcon, heroBg, heroIcon;
  Ref<Text> itemNum, itemName, heroNum, heroName, infoName;
};

/// Shows a copy of `cell` under `parent` for each entry that has an id, reusing earlier copies, and gives the cells.
List<Ref<RewardItem>> FillRewards(AnyNode parent, const Prefab& cell, const RewardList& rewards);

/// A row or grid of reward cells: the widget `Rewards`.
class RewardRow final : public Component {
 public:
  void Bind(Binder& bind) override { BIND_FIELDS(rewardCell); }
  List<Ref<RewardItem>> Show(const RewardList& rewards) { return FillRewards(this, rewardCell, rewards); }

 private:
  Prefab rewardCell;
};

}  // namespace game
