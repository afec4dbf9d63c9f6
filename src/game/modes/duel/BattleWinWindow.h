#pragma once

#include "game/shell/windows/UIWindowBase.h"

namespace game {

/// The win of a duel or a melee.
class BattleWinWindow final : public UIWindowBase {
 public:
  void InitType(int /*type*/) {}  // TODO: show the result.
};

}  // namespace game
