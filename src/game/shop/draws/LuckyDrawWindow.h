#pragma once

#include "game/shell/windows/UIWindowBase.h"

namespace game {

/// The lucky wheel.
class LuckyDrawWindow final : public UIWindowBase {
 public:
  void PlayVideoLuckDraw() {}  // TODO:
};

}  // namespace game
