#pragma once

#include "game/player/Reasons.h"
#include "game/shell/windows/UIWindowBase.h"

namespace engine {
class Toggle;
}

namespace game {

class RewardItem;
class TopBar;

/// A slot or a result of the god-hero wheel.
class GodHeroLotteryItem final : public Component {
 public:
  void Bind(Binder& bind) override;
  void InitItem(int index);

 private:
  Ref<RewardItem> reward;
  Ref<Node> godfx;
};

/// Lists the slots that the god-hero wheel stopped on.
class GodLotteryRewardWindow final : public UIWindowBase {
 public:
  void Bind(Binder& bind) override;
  void InitItemOne(int index);
  void InitItemTen(const List<int>& indices);

 private:
  Ref<GodHeroLotteryItem> itemOne;
  Ref<Node> tenObj;
  List<Ref<GodHeroLotteryItem>> itemTen;
};

/// The god-hero wheel: a ring of 24 slots. A spin is granted at once, and then a pointer runs round to show it.
class GodHeroLotteryWindow final : public UIWindowBase {
 public:
  void Bind(Binder& bind) override;
  void OnOpen() override;
  void OnClickClose() override;
  void OnClickOne();
  void OnClickTen();

 private:
  void RefreshLeftTime();
  void SetPlaying(bool playing);
  void Spin(int count, int price, ConsumeWay cost, OutputWay gain);
  void GetRandomIndex(int count, OutputWay way);
  void SpecialLogic();
  Routine Run(bool isQuick);
  void PointAt(int slot);
  void ShowRewardView(int i);

  Ref<Image> pointer;
  Ref<Toggle> skipAni;
  Ref<TopBar> topBar;
  Prefab itemObj;
  Ref<Node> turntable, rewardPanel;
  Ref<Text> leftTime;
  List<Ref<GodHeroLotteryItem>> rewardItem;
  /// The slot on which the last run ended.
  int curIndex = 0;
  bool isPlaying = false;
  List<int> rewardIndex;
};

/// "倒计时：2天14小时".
std::string GodCountdownText(int seconds);

}  // namespace game
