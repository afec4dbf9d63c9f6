#pragma once

#include "game/shell/windows/UIWindowBase.h"

namespace game {

/// The result of a training or ranked match.
class GameEndWindow final : public UIWindowBase {
 public:
  void VideoCallBack() {}  // TODO:
  static inline Ref<GameEndWindow> Instance;
  void InitGameEnd(int /*rank*/) {}  // TODO: show the result.
};

}  // namespace game
