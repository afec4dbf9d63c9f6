#pragma once

#include "game/services/ads/ADType.h"
#include "game/shell/Singleton.h"

namespace game {

/// The one entry of every rewarded video; it grants the placement's reward when the video has been watched.
class ADManager final : public Singleton<ADManager> {
 public:
  using Callback = std::function<void(ADType)>;

  /// False when refused. Where no video is needed the reward comes inside this call, and may close the caller's window.
  bool ShowRewardVideoAD(ADType placement, Callback callback = nullptr);
  void RewardVideoFinishCallBack();
  void SetAdEvent();

 private:
  ADType adType = ADType::None;
  Callback adCallback;
  float showTime = 0;
};

}  // namespace game
