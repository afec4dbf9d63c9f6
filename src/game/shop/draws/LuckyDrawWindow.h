#pragma once

#include "game/player/rewards/SettlingWindow.h"

namespace engine {
class Toggle;
}

namespace game {

class LuckyReward;
class TopBar;

/// The lucky wheel: twelve slots that change each week, and five boxes for the week's spins.
class LuckyDrawWindow final : public SettlingWindow {
 public:
  static constexpr int kPriceOne = 60;

  void Bind(Binder& bind) override;
  void OnCreated() override { Instance = this; }
  void OnOpen() override;
  /// Hiding cuts a spin's show short.
  void OnEnabled() override { Settle(); }
  void Settle() override;

  void onClickOneTimeBtn();
  void onClickFiveTimeBtn();
  void OnClickVideoBtn();
  /// Plays a free spin that has been counted already.
  void PlayVideoLuckDraw();
  void onClickBox(int index);
  void OnClickBg();
  void onClickCloseBtn();

  /// A step from 1 to 11, where 1 stays on the slot. It keeps hero slots at least five counted spins apart.
  int getRandomIndex(bool isFive, bool& haveSpecialCard) const;

  static inline Ref<LuckyDrawWindow> Instance;

 private:
  struct Spin {
    int step, slot;
    RewardStruct reward;
  };

  void ShowWeek();
  void ShowFreeSpins();
  void setProgress();
  void BuySpins(int count, int price, ConsumeWay way, const std::string& name);
  void StartSpins(int count);
  List<Spin> DrawSpins(int count);
  Routine playOneAnim(Spin spin);
  Routine playFiveAnim(List<Spin> spins);
  Routine Turn(Spin spin);
  void RestPointer();
  void RestWheel(int slot);
  void EndSpins();
  void ReportSpins();
  void TogglePreview(int index);

  Ref<Text> curProgress, priceOne, leftCount;
  Ref<Image> slider, select;
  Ref<Node> point, wheelBg, rewardParent, rewardPanel, freeBtn, videoBtn, red;
  Prefab rewardObj;
  Ref<TopBar> topBar;
  Ref<Toggle> skipAni;
  List<Ref<LuckyReward>> boxReward, bottomReward;
  List<Ref<Node>> boxEffect, boxObj, boxOpened;
  RoutineHandle play, hidePreview;
  bool isPlaying = false;
  /// The slot under the pointer.
  int curRewardId = 0;
  /// Spins that the tasks have yet to hear of.
  int unreportedSpins = 0;
  std::string TagA, TagB;
};

}  // namespace game
