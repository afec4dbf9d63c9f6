#pragma once

#include "game/shell/windows/UIWindowBase.h"

namespace game {

/// The rise to a new tier.
class UpStageWindow final : public UIWindowBase {
 public:
  void VideoCallBack() {}  // TODO:
  static inline Ref<UpStageWindow> Instance;
};

}  // namespace game
