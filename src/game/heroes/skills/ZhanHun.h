#pragma once

#include "game/Game.h"

namespace game {

/// The lobby's war-soul strip: two slots, each with a reward to claim or the way to the next one.
class ZhanHun final : public Component {
 public:
  static inline Ref<ZhanHun> Instance;

  void Bind(Binder& bind) override;
  void OnCreated() override { Instance = this; }
  void OnFirstRun() override { RefreshItem(); }

  void RefreshItem();
  void OnClickReward(int slot);
  void AddReward();
  /// The first slot without a reward to claim, or 0.
  int getPosition() const { return rewardKey[0] != 0 && rewardKey[1] == 0 ? 1 : 0; }

 private:
  void ShowMilestone(int slot, int milestone, int souls);

  List<Ref<Node>> item, red;
  List<Ref<Image>> iconGrey, iconNormal;
  List<Ref<Text>> infoText, numText;
  /// The milestone that each slot offers, or 0.
  std::array<int, 2> rewardKey{};
  std::string clickRewardKey;
};

}  // namespace game
