#pragma once

#include "game/shell/windows/UIWindowBase.h"

namespace game {

/// The reward track of the arena season.
class ArenaRewardWindow final : public UIWindowBase {
 public:
  void RefreshProgress() {}  // TODO:
};

}  // namespace game
