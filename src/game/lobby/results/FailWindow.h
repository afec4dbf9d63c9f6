#pragma once

#include "game/shell/windows/UIWindowBase.h"

namespace game {

/// The result of a lost match.
class FailWindow final : public UIWindowBase {
 public:
  void VideoCallBack() {}  // TODO:
  static inline Ref<FailWindow> Instance;
};

}  // namespace game
