#pragma once

#include "game/shell/windows/UIWindowBase.h"

namespace engine {
class ScrollView;
}

namespace game {

class RewardItem;

/// One rung of the ladder: a level with its reward, or the title of a tier.
class LevelRewardObj final : public Component {
 public:
  void Bind(Binder& bind) override;
  void InitObj(int level, bool isTitle);
  void OnClickGetBtn();

 private:
  void ShowProgress();
  void ShowReward();
  void ShowClaim(bool isClaimed);

  Ref<Node> levelPanel, titleObj, nowScoreObj, rewardEnd1, rewardEnd2, getBtn, lockObj, claimedObj, typeIconImg;
  Ref<Image> levelProgreesImg, levelImg, funIcon2;
  Ref<Text> levelText, titleText, nowScoreText, funText;
  Ref<RewardItem> rewardItem1, rewardItem2;
  int m_level = 0;
};

/// Every level's reward, climbing from level 1 at the bottom.
class LevelRewardWindow final : public UIWindowBase {
 public:
  void Bind(Binder& bind) override;
  void OnOpen() override;
  void OnClose() override;

 private:
  void FillRows();
  void ScrollToPlayer();

  Ref<ScrollView> contentTrs;
  Ref<Node> levelRewardParent;
  Prefab levelRewardObj;
};

}  // namespace game
