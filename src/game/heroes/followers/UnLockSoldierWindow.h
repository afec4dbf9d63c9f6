#pragma once

#include "game/shell/windows/UIWindowBase.h"

namespace game {

/// Announces a new kind of follower.
class UnLockSoldierWindow final : public UIWindowBase {
 public:
  void InitData(int /*index*/) {}  // TODO:
};

}  // namespace game
