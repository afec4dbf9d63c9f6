#pragma once

#include "game/player/rewards/RewardItem.h"
#include "game/shell/windows/UIWindowBase.h"

namespace game {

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

}  // namespace game
