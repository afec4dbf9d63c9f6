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

/// Offers one reward, to take as it is or doubled after a video.
class VideoRewardWindow final : public UIWindowBase {
 public:
  void Bind(Binder& bind) override;
  void OnOpen() override;

  void InitView(RewardType type, const std::string& id, const std::string& num, OutputWay way);
  /// Shows the plain button, or else the one for the video.
  void SetConfirmBtnEnable(bool state);
  void OnClickCloseBtn() { CloseAndGrant(1); }
  void OnClickDoubleReward();
  /// The video has been watched.
  void RewardCallback() { CloseAndGrant(2); }

  /// The one opened last, even once it is closed.
  static inline Ref<VideoRewardWindow> Instance;

 private:
  void CloseAndGrant(int multiplier);

  Ref<RewardItem> reward;
  Ref<Node> videoBtn, okBtn;
  RewardType m_type = RewardType::Item;
  std::string m_id, m_num;
  OutputWay m_outway = OutputWay::Default;
};

/// Describes a reward and says how many the player has, for three seconds or until the next press.
class ItemTipsWindow final : public UIWindowBase {
 public:
  void Bind(Binder& bind) override;
  void OnFrame() override;

  void InitTips(RewardType type, const std::string& id);
  /// Near that point of the world, and on the screen.
  void SetPosition(Vec3 position);

 private:
  Ref<Node> bg;
  Ref<Text> numText, infoText;
  Ref<RewardItem> rewardItem;
  float showTime = 0;
};

}  // namespace game
