#pragma once

#include "game/shell/windows/UIWindowBase.h"

namespace game {

class RewardItem;

/// Celebrates a new level with its reward; a video doubles one that is only diamonds.
class UpStageWindow final : public UIWindowBase {
 public:
  void Bind(Binder& bind) override;
  void InitStageWindow(int level);
  /// `doubleNum` multiplies the diamonds.
  void OnClickReward(int doubleNum);
  void OnClickVideoReward();
  void VideoCallBack() { OnClickReward(2); }

  static inline Ref<UpStageWindow> Instance;

 private:
  Ref<Image> levelIcon, funIcon;
  Ref<Text> levelText, levelName, funInfo;
  Ref<RewardItem> rewardItem1, rewardItem2;
  Ref<Node> funObj, reward, video;
  int m_level = 1;
};

}  // namespace game
