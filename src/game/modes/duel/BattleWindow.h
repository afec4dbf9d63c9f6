#pragma once

#include "game/shell/windows/UIWindowBase.h"

namespace game {

/// The choice of a duel's opponent.
class BattleWindow final : public UIWindowBase {
 public:
  void RandomTeamCallback() {}    // TODO:
  void AddBattleNumCallback() {}  // TODO:
  static inline Ref<BattleWindow> Instance;
};

}  // namespace game
