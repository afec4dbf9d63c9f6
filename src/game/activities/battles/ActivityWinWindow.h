#pragma once

#include "game/shell/windows/UIWindowBase.h"

namespace game {

/// The rewards of a won activity battle.
class ActivityWinWindow final : public UIWindowBase {
 public:
  void InitWindow(int /*index*/) {}  // TODO: show the rewards.
};

}  // namespace game
