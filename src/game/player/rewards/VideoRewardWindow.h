#pragma once

#include "game/shell/windows/UIWindowBase.h"

namespace game {

/// Offers to double a reward for a video.
class VideoRewardWindow final : public UIWindowBase {
 public:
  void RewardCallback() {}  // TODO:
  static inline Ref<VideoRewardWindow> Instance;
};

}  // namespace game
