#pragma once

#include "game/player/rewards/SettlingWindow.h"

namespace game {

class LuckyDrawWindow;
class RewardItem;

/// A slot, a box's preview or a result of the lucky wheel; hero fragments shine.
class LuckyReward final : public Component {
 public:
  void Bind(Binder& bind) override;
  void InitReward(const RewardStruct& reward);
  void InitBoxReward(const RewardStruct& reward);

 private:
  Ref<Node> effect;
  Ref<RewardItem> rewardItem;
};

/// Shows what the lucky wheel has given, or hands over one of its boxes.
class LuckyRewardWindow final : public SettlingWindow {
 public:
  void Bind(Binder& bind) override;

  void InitRewardOne(const RewardStruct& reward, const Ref<LuckyDrawWindow>& wheel);
  void InitRewardFive(const RewardList& rewards, const Ref<LuckyDrawWindow>& wheel);
  /// The box is granted when the window closes.
  void InitRewardBox(const RewardStruct& reward);

  void onClickOneTimeBtn();
  void onClickFiveTimeBtn();
  void onClickCenterBtn() { OnClickClose(); }

 private:
  enum class View { One, Five, Box };
  void SetView(View view);

  Ref<LuckyReward> rewardOne;
  List<Ref<LuckyReward>> rewardFive;
  Ref<Node> fiveObj, oneBtn, fiveBtn, okBtn, centerBtn;
  Ref<Text> btnTxt;
  Ref<LuckyDrawWindow> drawWindow;
};

}  // namespace game
