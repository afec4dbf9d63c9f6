#pragma once

#include "game/Game.h"

namespace game {

class RewardItem;

/// The lobby's shortcuts: the next ladder reward, the currencies, the settings and the map gallery.
class LevelSceneBtn final : public Component {
 public:
  void Bind(Binder& bind) override;
  void OnCreated() override { Instance = this; }
  void OnFirstRun() override { InitLevelRewardBtn(); }

  void InitLevelRewardBtn();
  /// How often the premium chest was opened by an ad today.
  int GeChest3tTodyOpenNum() const;
  static bool isCanClickBtn();
  /// Takes two hours off the premium chest's wait.
  void ADChest3SpeedCallback();

  void OnClikLevelReward();
  void OclickBox1Btn();
  /// Costs no life, so no control is bound to it.
  void PlayGame();
  void AddLife();
  void AddDiamond();
  void AddGold1();
  void OnClickDanGrading();
  void OnClickSetting();
  void OnClickMap();

  static inline Ref<LevelSceneBtn> Instance;
  std::string chestName = "New_EarnDiamond_Chest3";

 private:
  void ShowLadderPrize(int level);

  Ref<RewardItem> rewardItem;
  Ref<Node> rewardObj, levelRed, boxBtn1;
  Ref<Image> funIcon, levelProgress;
  Ref<Text> infoText, rankInfoText, levelProgressText;
};

}  // namespace game
