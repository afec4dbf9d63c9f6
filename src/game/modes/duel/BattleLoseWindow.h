#pragma once

#include "game/shell/windows/UIWindowBase.h"

namespace game {

/// The loss of a duel, an activity battle or a melee.
class BattleLoseWindow final : public UIWindowBase {
 public:
  void InitType(int /*type*/) {}  // TODO: show the result.
};

}  // namespace game
